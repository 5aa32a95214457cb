/*
 * Turns its object every frame, scaled by the frame's length.
 */
#include "game/blocks/saw_spin.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace tarnwick {

void SawSpin::Update() { SceneObject().Rotate(spinSpeed * Time::Delta()); }

}  // namespace tarnwick
