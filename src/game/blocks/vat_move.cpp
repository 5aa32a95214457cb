#include "game/blocks/vat_move.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace tarnwick {

void VatMove::Update() {
    if (movingUp) {
        if (SceneObject().Position().y > upperLimit) {
            movingUp = false;
        } else {
            SceneObject().Translate(SceneObject().Up() * moveSpeed * Time::Delta());
        }
    } else if (!waiting) {
        waiting = true;
        StartRoutine(RiseAgainLater());
    }
}

Routine VatMove::RiseAgainLater() {
    co_await Seconds(pauseTime);
    waiting = false;
    movingUp = true;
}

void VatMoveUpDown::Update() {
    SceneObject().Translate(-SceneObject().Up() * moveSpeed * Time::Delta());
    const float height = SceneObject().Position().y;
    // Beyond a limit it heads back in, rather than turning each frame: a short frame after a long one leaves it
    // still beyond, and turning again there would hold it at the limit for good.
    if (height < lowerLimit) moveSpeed = -std::abs(moveSpeed);
    if (height > upperLimit) moveSpeed = std::abs(moveSpeed);
}

}  // namespace tarnwick
