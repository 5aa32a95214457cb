#pragma once

#include "engine/core/color.h"
#include "engine/render/enrolled.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Camera;
class Painter;

/// A component that draws while it is enabled. Renderers are drawn by sorting layer, then order, then from far to
/// near, and last in the order in which they were made.
class Renderer : public Component, public Enrolled<Renderer> {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    /// A second tint, for effects that must leave the renderer's own colour alone.
    Color materialColor{1, 1, 1, 1};

    /// Whether `camera` draws this; by default, when its culling mask has the object's layer. After all cameras comes
    /// the overlay pass, which asks with no camera.
    virtual bool IsShownBy(const Camera* camera) const;
    /// The painter arrives with the object's drawn matrix as its transform.
    virtual void Draw(Painter& painter) = 0;
};

}  // namespace tarnwick
