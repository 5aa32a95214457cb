#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace tarnwick {

/// What one object means to a walk over the interface. For the engine's own use.
struct UiParts {
    explicit UiParts(const GameObject& object);

    /// The alphas and flags of all enabled groups above an object, and with `includeOwn` of its own.
    struct Inherited {
        float alpha = 1;
        bool takesPointer = true;
        bool interactable = true;
    };
    static Inherited GroupsAbove(const GameObject& object, bool includeOwn = false);

    /// Whether the canvas above must leave this object and all below it out.
    bool LeavesCanvas() const { return canvas && (!canvas->IsEnabled() || canvas->overrideSorting); }
    float Alpha() const { return group ? Clamp01(group->alpha) : 1; }

    Canvas* canvas = nullptr;
    UiRect* rect = nullptr;
    // The rest count only while enabled.
    CanvasGroup* group = nullptr;
    bool masks = false;
    bool takesPointer = false;
    bool hasGraphics = false;
    bool hasLayouts = false;
};

}  // namespace tarnwick
