/*
 * Turns the tags of what enters or stays in the trigger into notes; one object can raise both the
 * solid and the hazard note.
 */
#include "game/character/collision_piece.h"

#include "engine/physics/collider.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

void CollisionPiece::OnTriggerStay(Collider& other) {
    const Tag tags = CollisionTag::Of(other);
    if (HasAny(tags, Tag::Solid | Tag::NotWall | Tag::SolidNotWall)) {
        colliding = true;
        collidingWall = false;
    }
    if (HasAny(tags, Tag::Hazard)) collidingHazard = true;
}

}  // namespace tarnwick
