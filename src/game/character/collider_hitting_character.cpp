/*
 * Measures the velocity of the center of mass from its movement between steps, and on a collision
 * turns its direction into an impulse on the character.
 */
#include "game/character/collider_hitting_character.h"

#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

void ColliderHittingCharacter::FixedUpdate() {
    const Vec2 center = centerOfMass->Position2D();
    velocity = (center - previousCenterOfMass) / Time::kStep;
    previousCenterOfMass = center;
}

void ColliderHittingCharacter::OnCollisionEnter(const Collision& collision) {
    const auto character = collision.OtherObject().GetComponent<Character>();
    if (!character) return;

    const Vec2 heading = Normalized(velocity);
    const Vec2 toCharacter = Normalized(character->SceneObject().Position2D() - centerOfMass->Position2D());
    // The dot product of two unit vectors: 1 for a character dead ahead, about 0.7 at 45 degrees,
    // negative behind, where no blow falls. Speed does not count, and extraUp is not scaled:
    // heading (1, 0), share 0.5, strength 10 and extraUp 2 give (5, 2).
    const float share = ignoreCom ? 1 : Dot(heading, toCharacter);
    if (share > 0) character->AddImpulse(share * heading * strength + Vec2(0, extraUp), 0.1f, false);
}

}  // namespace tarnwick
