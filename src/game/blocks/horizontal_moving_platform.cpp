/*
 * Remembers where the track lay at start or placement and puts it back there after each move or
 * reset, so the platform slides along it.
 */
#include "game/blocks/horizontal_moving_platform.h"

namespace tarnwick {

void HorizontalMovingPlatform::Start() {
    MovingPlatform::Start();
    if (lineHolder) linePosition = lineHolder->Position2D();
}

void HorizontalMovingPlatform::UpdateMoveDir() {
    // The horizontal scale carries the mirroring: at angle 0, a scale of -1 turns (1, 0) into (-1,
    // 0).
    const Vec2 local(std::cos(moveAngle * kDegToRad) * SceneObject().LocalScale().x, std::sin(moveAngle * kDegToRad));
    moveDir = Normalized(Rotated(local, SceneObject().Rotation()));
}

void HorizontalMovingPlatform::Place(int playerNumber, bool sendEvent, bool force) {
    MovingPlatform::Place(playerNumber, sendEvent, force);
    if (lineHolder) linePosition = lineHolder->Position2D();
}

void HorizontalMovingPlatform::Reset() {
    MovingPlatform::Reset();
    AfterMove();
}

void HorizontalMovingPlatform::AfterMove() {
    if (lineHolder) lineHolder->SetPosition(WithZ(linePosition, lineHolder->Position().z));
}

}  // namespace tarnwick
