#pragma once

#include "engine/ui/ui_rect.h"

namespace tarnwick {

/// Cuts what lies below its object to its rectangle, for the eye and for the hit test.
class ClipMask final : public UiComponent {
public:
    Role UiRole() const override { return Role::Mask; }
};

}  // namespace tarnwick
