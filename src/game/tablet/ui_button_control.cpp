/*
 * Passes a menu's selection on to the ring, and its Accept press to the field or the button.
 */
#include "game/tablet/ui_button_control.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/input/input_event.h"

namespace tarnwick {

void UIButtonControl::Select() {
    UIControl::Select();
    if (ring) ring->SetActive(true);
}

void UIButtonControl::Deselect() {
    UIControl::Deselect();
    if (ring) ring->SetActive(false);
}

bool UIButtonControl::HandleInputEvent(const InputEvent& e) {
    if (!e.IsPress(InputKey::Accept)) return false;
    // The field wins if both are set; with neither, Accept still counts as handled.
    if (field) {
        field->Activate();
    } else if (button) {
        button->Click();
    }
    return true;
}

}  // namespace tarnwick
