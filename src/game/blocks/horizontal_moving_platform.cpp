#include "game/blocks/horizontal_moving_platform.h"

namespace tarnwick {

void HorizontalMovingPlatform::Start() {
    MovingPlatform::Start();
    if (LineHolder) LinePosition = LineHolder->Position2D();
}

void HorizontalMovingPlatform::UpdateMoveDir() {
    const Vec2 local(std::cos(moveAngle * kDegToRad) * SceneObject().LocalScale().x, std::sin(moveAngle * kDegToRad));
    moveDir = Normalized(Rotated(local, SceneObject().Rotation()));
}

void HorizontalMovingPlatform::Place(int playerNumber, bool sendEvent, bool force) {
    MovingPlatform::Place(playerNumber, sendEvent, force);
    if (LineHolder) LinePosition = LineHolder->Position2D();
}

void HorizontalMovingPlatform::Reset() {
    MovingPlatform::Reset();
    AfterMove();
}

void HorizontalMovingPlatform::AfterMove() {
    if (LineHolder) LineHolder->SetPosition(WithZ(LinePosition, LineHolder->Position().z));
}

}  // namespace tarnwick
