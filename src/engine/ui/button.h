#pragma once

#include "engine/ui/control.h"

namespace tarnwick {

class Button : public Control {
public:
    Signal<> onClick;

    /// Does what a click does, if it is active and interactable.
    void Click() {
        if (IsActiveAndEnabled() && IsInteractable()) OnClicked();
    }
    void OnPointerClick(const Pointer& /*pointer*/) override { Click(); }

protected:
    virtual void OnClicked() { onClick.Emit(); }
};

}  // namespace tarnwick
