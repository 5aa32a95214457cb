/*
 * Keeps one switch in step in three places: the touch controls' flag, the stored settings and the
 * label.
 */
#include "game/tablet/ui_compatibility.h"

#include "engine/input/touch_control.h"
#include "engine/storage/stored_settings.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {

void UICompatibility::SetCompatibility(bool value) {
    TouchControl::uiCompatibility = value;
    StoredSettings::SetInt(kStoredKey, value ? 1 : 0);
    StoredSettings::Save();
    ShowValue();
}

void UICompatibility::Toggle() { SetCompatibility(!TouchControl::uiCompatibility); }

void UICompatibility::ApplyStoredSetting() {
    // Nothing stored reads as on, and a stored number other than 1 as off.
    TouchControl::uiCompatibility = StoredSettings::GetInt(kStoredKey, 1) == 1;
}

void UICompatibility::ShowValue() {
    if (valueLabel) valueLabel->SetTerm(TouchControl::uiCompatibility ? "RuleBook/On" : "RuleBook/Off");
}

}  // namespace tarnwick
