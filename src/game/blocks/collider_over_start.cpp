/*
 * Sends one HoldRespawnEvent at the first touch of a collider tagged Start; overStartZone blocks
 * repeats until Reset, which sends no event itself.
 */
#include "game/blocks/collider_over_start.h"

#include "engine/physics/collider.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"

namespace tarnwick {

void ColliderOverStart::OnTriggerEnter(Collider& other) {
    if (overStartZone || !HasAny(CollisionTag::Of(other), Tag::Start)) return;
    overStartZone = true;
    GameEventManager::SendEvent(HoldRespawnEvent(true));
    Log::Info("Preventing respawns due to lava in the start zone");
}

}  // namespace tarnwick
