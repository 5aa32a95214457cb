/*
 * Announces respawn holds as events and remembers an open one, so that ReleaseHold sends nothing
 * when no hold is open.
 */
#include "game/blocks/surfboard_hider.h"

#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

void SurfboardHider::HoldRespawn() {
    holding = true;
    GameEventManager::SendEvent(HoldRespawnEvent(true));
}

void SurfboardHider::AllowRespawn() {
    holding = false;
    GameEventManager::SendEvent(HoldRespawnEvent(false));
}

void SurfboardHider::ReleaseHold() {
    if (holding) AllowRespawn();
}

}  // namespace tarnwick
