#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Keeps an orthographic camera on one target, with its view inside a box.
class FollowCamera : public Component {
public:
    Ref<GameObject> target;
    Rect boundary;
    float targetSpeed = 0;  // units per second; with none the camera jumps
    float followSpeed = 0;  // takes over once the target has been reached
    bool followTarget = true;

    void SetTarget(Ref<GameObject> newTarget, float speed);
    void SetBounds(const Rect& bounds) { boundary = bounds; }
    void AllowFollow(bool allow) { followTarget = allow; }
    /// Half the size of the view.
    float Width() const { return halfView.x; }
    float Height() const { return halfView.y; }

private:
    void Start() override;
    void FixedUpdate() override;

    Vec2 halfView;
};

}  // namespace tarnwick
