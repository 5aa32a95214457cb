/*
 * Spins and shifts its object each frame, turning back only after its x has passed a limit, so it
 * can overshoot slightly.
 */
#include "game/blocks/saw_spin_and_move.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace tarnwick {

void SawSpinAndMove::Update() {
    GameObject& object = SceneObject();
    object.Rotate(spinSpeed * Time::Delta());
    const float x = object.Position().x;
    if (x < maxLeft) goingLeft = false;
    if (x > maxRight) goingLeft = true;
    object.Translate({(goingLeft ? -moveSpeed : moveSpeed) * Time::Delta(), 0});
}

}  // namespace tarnwick
