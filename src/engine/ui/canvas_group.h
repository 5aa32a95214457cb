#pragma once

#include "engine/ui/ui_rect.h"

namespace tarnwick {

/// Fades and locks everything on and below its object, while enabled. Alpha alone never stops a pointer.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;  // read as 0 to 1
    /// When false, the hit test passes through.
    bool takesPointer = true;
    /// When false, controls are still hit but do not answer.
    bool interactable = true;

    Role UiRole() const override { return Role::Group; }
};

}  // namespace tarnwick
