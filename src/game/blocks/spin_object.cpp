/*
 * Spins its object each frame unless a pause or the scoreboard holds it, and sets its local
 * rotation to zero on a level reset.
 */
#include "game/blocks/spin_object.h"

#include "engine/core/random.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

void SpinObject::Start() {
    GameEventManager::ChangeListener<ScoreboardEvent, PauseEvent, LevelResetEvent>(*this, true);
    if (randomSpeed) speed = Random::Range(randomMin, randomMax);
}

void SpinObject::Update() {
    // The factor of 60 makes the rate independent of the frame rate: a speed of 2 turns 120
    // degrees a second.
    if (!paused && !scoreboard) SceneObject().Rotate((clockwise ? -speed : speed) * Time::Delta() * 60);
}

void SpinObject::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) paused = pause->paused;
    if (const auto* board = e.As<ScoreboardEvent>()) scoreboard = board->showing;
    if (e.As<LevelResetEvent>()) SceneObject().SetLocalRotation(0);
}

}  // namespace tarnwick
