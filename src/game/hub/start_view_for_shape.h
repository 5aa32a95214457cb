#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class BoxCollider;
class ZoomCamera;

/// Fits the tree house's start view to the shape of the screen. A wider screen shows more of the house, and each
/// shape's view ends in the gaps between the props, so that no sign, seat or door is cut at the screen's edges.
class StartViewForShape : public Component {
public:
    /// What the camera shows across, from left to right in units, for a screen of `aspect` (width over height).
    struct View {
        float aspect;
        float left, right;
    };
    /// From the narrowest.
    std::vector<View> views;
    /// The start view's box, whose width this sets; the camera frames it with its margins.
    Ref<BoxCollider> box;
    Ref<ZoomCamera> camera;

    /// The view made for the shape nearest to `aspect`, nearest by ratio.
    static const View& ViewFor(const std::vector<View>& views, float aspect);

private:
    int ExecutionOrder() const override { return kEarly; }  // before the camera measures its targets
    void Start() override { Fit(); }
    void FixedUpdate() override { Fit(); }
    void Fit();
};

}  // namespace tarnwick
