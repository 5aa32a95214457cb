#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

class Painter;

/// Something that a canvas draws in its object's rectangle while it is enabled.
class Graphic : public UiComponent {
public:
    Color color = colors::kWhite;
    /// Whether the hit test finds it, however transparent it is.
    bool takesPointer = false;
    Color outlineColor = colors::kClear;
    float outlineWidth = 0;

    Role UiRole() const final { return Role::Graphic; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The room it would like along an axis; the height is that for the present width.
    virtual float PreferredLength(int /*axis*/) const { return 0; }
    /// The painter's transform is the object's; `opacity` is that of the groups above.
    virtual void Draw(Painter& painter, float opacity) = 0;
};

}  // namespace tarnwick
