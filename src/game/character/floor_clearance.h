#pragma once

#include "engine/physics/collider.h"

namespace tarnwick {

/// Keeps the bottom of a solid box of the body the same distance above the floor at every size. The physics holds a
/// box off a surface by the surface's skin less its slop, which is more than the feet's rays leave, so a box that came
/// nearer would lift the character off the height where the rays put it, and its jumps would start late. Further than
/// the skin, and the box's contact with the floor, which springs and buttons hear, would no longer be reported.
class FloorClearance : public Component {
public:
    static constexpr float kClearance = 0.0075f;  // world units, between the slop (0.005) and the skin (0.01)

    Ref<BoxCollider> box;
    /// Where the box's bottom would be without clearance, and its top, in the box's own units.
    float bottom = 0;
    float top = 0;

private:
    void FixedUpdate() override {
        const float scale = box->SceneObject().WorldScale().y;
        if (scale <= 0 || std::exchange(appliedScale, scale) == scale) return;
        const float lifted = bottom + kClearance / scale;
        box->SetSize({box->Size().x, top - lifted});
        box->SetOffset({box->Offset().x, (lifted + top) / 2});
    }

    float appliedScale = 0;
};

}  // namespace tarnwick
