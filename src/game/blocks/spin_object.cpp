#include "game/blocks/spin_object.h"

#include "engine/core/random.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

void SpinObject::Start() {
    GameEventManager::ChangeListener<ScoreboardEvent, PauseEvent, LevelResetEvent>(*this, true);
    if (randomSpeed) Speed = Random::Range(randomMin, randomMax);
}

void SpinObject::Update() {
    if (!paused && !scoreboard) SceneObject().Rotate((Clockwise ? -Speed : Speed) * Time::Delta() * 60);
}

void SpinObject::handleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) paused = pause->Paused;
    if (const auto* board = e.As<ScoreboardEvent>()) scoreboard = board->Showing;
    if (e.As<LevelResetEvent>()) SceneObject().SetLocalRotation(0);
}

}  // namespace tarnwick
