/*
 * Starts the camera at its target, then on each fixed step moves it toward the target, if
 * following is allowed, and clamps it to the boundary.
 */
#include "game/input/follow_camera.h"

#include "engine/render/camera.h"

namespace tarnwick {

void FollowCamera::SetTarget(Ref<GameObject> newTarget, float speed) {
    target = newTarget;
    targetSpeed = speed;
}

void FollowCamera::Start() {
    if (target) SceneObject().SetPosition(target->Position() + Vec3(0, 0, SceneObject().Position().z));
    const Camera& camera = *Camera::Main();
    halfView = Vec2(camera.Aspect(), 1) * camera.orthographicSize;
}

void FollowCamera::FixedUpdate() {
    if (!target) return;
    Vec2 position = SceneObject().Position2D();
    Vec2 move = target->Position2D() - position;
    if (targetSpeed > 0) {
        const float reach = targetSpeed * Time::UnscaledDelta();
        // At speed 5 and a delta of 0.02 the reach is 0.1; a target nearer than that switches
        // later steps to followSpeed.
        if (Length(move) < reach) targetSpeed = followSpeed;
        move = ClampLength(move, reach);
    }
    if (followTarget) position += move;

    // Shrinking by half the view keeps the edges inside: a half width of 8 in a box from 0 to 100
    // leaves the centre 8 to 92.
    const Rect allowed = boundary.Expanded(-halfView);
    for (int axis = 0; axis < 2; ++axis) position[axis] = Clamp(position[axis], allowed.min[axis], allowed.max[axis]);
    SceneObject().SetPosition(position);
}

}  // namespace tarnwick
