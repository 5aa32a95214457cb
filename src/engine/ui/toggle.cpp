/*
 * Keeps a flag and its check mark in step; a click flips it before the base handler runs.
 */
#include "engine/ui/toggle.h"

namespace tarnwick {

void Toggle::SetOn(bool value, bool notify) {
    const bool changed = std::exchange(on, value) != value;
    if (checkMark) checkMark->SetActive(on);
    if (changed && notify) onValueChanged.Emit(on);
}

void Toggle::OnClicked() {
    SetOn(!on);
    Button::OnClicked();
}

}  // namespace tarnwick
