/*
 * Carries out the presses, sounds and styling of the on/off widgets. A press goes through
 * SetValue, which stores the value, has the subclass show it through ShowValue, and then emits the
 * signal if asked to. Disabling and restyling end in ShowDisabled once there is a colour scheme.
 */
#include "game/tablet/tablet_toggles.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {

void TabletToggle::SetValue(bool newValue, bool triggerCallback) {
    value = newValue;
    ShowValue();
    // The signal goes out even if the value is the same as before.
    if (triggerCallback) onValueChange.Emit();
}

void TabletToggle::OnAccept(Ref<PickCursor> /*cursor*/) {
    // This reads the value before the flip, so a toggle that is on plays the untick sound.
    const std::string& sound = value ? untickSound : tickSound;
    if (!sound.empty()) Audio::PostEvent(sound, SceneObject());
    SetValue(!value, true);
}

void TabletToggle::OnCursorOver() {
    if (!hoverSound.empty()) Audio::PostEvent(hoverSound, SceneObject());
}

void TabletToggle::ResetStyles() {
    TabletStyledObject::ResetStyles();
    RestyleBelow();
    if (colorScheme) ShowDisabled();
}

void TabletToggle::SetDisabled(bool isDisabled) {
    disabled = isDisabled;
    if (textLabel) textLabel->SetDisabled(disabled);
    if (colorScheme) ShowDisabled();
}

void TabletCheckbox::OnCursorOver() {
    if (!disabled) TabletToggle::OnCursorOver();
}

void TabletCheckbox::ShowValue() { checkImage->SetEnabled(Value()); }

void TabletCheckbox::ShowDisabled() { boxImage->color = checkImage->color = colorScheme->Ink(disabled); }

void TabletToggleImage::ShowValue() { checkImage->sprite = Value() ? onSprite : offSprite; }

void TabletToggleImage::ShowDisabled() { checkImage->color = colorScheme->Ink(disabled); }

void TabletToggleText::ShowValue() {
    textLabel->SceneObject().SetActive(Value());
    textLabelB->SceneObject().SetActive(!Value());
}

// The base class has already passed the state to the other label in SetDisabled.
void TabletToggleText::ShowDisabled() { textLabelB->SetDisabled(disabled); }

}  // namespace tarnwick
