#pragma once

#include "game/input/ui_menu.h"

namespace tarnwick {

class Button;
class InputField;

/// A button or a text field of the window layer, as a menu's selection sees it: a ring shows while it is selected, and
/// Accept clicks the button as the pointer would, or starts typing into the field.
class UIButtonControl : public UIControl {
public:
    Ref<Button> button;
    Ref<InputField> field;
    /// Shown while selected.
    Ref<GameObject> ring;

    void Select() override;
    void Deselect() override;
    bool HandleInputEvent(const InputEvent& e) override;
};

}  // namespace tarnwick
