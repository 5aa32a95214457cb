/*
 * Casts a short ray down from each origin and a longer one from the character itself, and allows
 * floating when the origins find floor and the middle does not.
 */
#include "game/character/character_gap_lifter.h"

#include "engine/physics/physics.h"

namespace tarnwick {

bool CharacterGapLifter::CanFloat() {
    const auto castDown = [&](const GameObject& from, float length) {
        return Physics::Raycast(from.Position2D(), {0, -1}, length, {layerMask, false});
    };
    lastCollisionDistance = 9999;
    // With no origins this stays true, and the middle ray alone decides.
    bothCollidersHitting = true;
    for (const auto& origin : rayOrigins) {
        if (const CastHit hit = castDown(*origin, raycastLength)) {
            lastCollisionDistance = std::min(lastCollisionDistance, hit.distance);
        } else {
            bothCollidersHitting = false;
        }
    }
    // With a raycastLength of 0.2 this reaches 0.4, so floor 0.3 below the middle already forbids
    // floating.
    obstacleStraightDown = static_cast<bool>(castDown(SceneObject(), 2 * raycastLength));
    return bothCollidersHitting && !obstacleStraightDown;
}

}  // namespace tarnwick
