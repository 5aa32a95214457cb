/*
 * Feels for surfaces with parallel rays and leaves contacts, distances and the surface's own
 * motion in public fields. RaycastUpdate clears these and casts the rays; CastRay passes a hit on
 * to Feel only if it is nearer than the nearest contact so far. Feel then sets the flags and hands
 * the surface's physics modifiers to the character.
 */
#include "game/character/character_raycaster.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

constexpr Tag kStandable = Tag::Solid | Tag::NotWall | Tag::SolidNotWall;

}  // namespace

float CharacterRaycaster::ScaledMargin() const { return margin * Modifiers::Instance().CharacterRelativeScale(); }

void CharacterRaycaster::RaycastUpdate() {
    if (!IsEnabled()) return;
    baseHorizontalMotionOfObject = baseVerticalMotionOfObject = 0;
    lastCollisionDistance = approachDistance = kNothingInReach;
    numberRayHits = 0;
    ClearContacts();
    // Tested after the reset, so rays that are switched off report no contact rather than an old
    // one.
    if (!raycastEnabled) return;

    for (int i = 0; i < numRays; ++i) {
        // Three rays start at 0, 0.5 and 1 of the way between the anchors.
        const float along = InverseLerp(0, static_cast<float>(numRays - 1), static_cast<float>(i));
        CastRay(Lerp(raycastStartAnchor->Position2D(), raycastEndAnchor->Position2D(), along));
    }
}

void CharacterRaycaster::CastRay(Vec2 origin) {
    const float length = raycastLength * Modifiers::Instance().CharacterRelativeScale();
    for (const CastHit& hit : Physics::RaycastAll(origin, raycastDirection, length, {layerMask, false})) {
        // The rays start inside the colliders on which other characters stand.
        if (hit.collider->SceneObject().IsAtOrBelow(character->SceneObject())) continue;
        // Level ground at 0.05 under three rays is felt once, by the first, so numberRayHits is
        // then 1 and not 3.
        if (hit.distance < lastCollisionDistance) Feel(*hit.collider, hit.distance);
        return;
    }
}

void CharacterRaycaster::Feel(const Collider& collider, float distance) {
    std::vector<PhysicsModifier> modifiers;
    if (OnRaycastHitSolidSurface(collider)) {
        // Noted even beyond contact distance, so a surface that is only coming closer shows up
        // here.
        approachDistance = std::min(approachDistance, distance);
        if (const auto piece = collider.GetComponentInParent<PhysicsModifierSource>())
            modifiers = piece->GetPhysicsModifiers();
    }
    for (const PhysicsModifier& modifier : modifiers) {
        if (modifier.modifierType != PhysicsModifier::ModType::BaseMotion) continue;
        baseHorizontalMotionOfObject = modifier.Motion().x;
        baseVerticalMotionOfObject = modifier.Motion().y;
    }

    // A surface that draws away along the ray is kept hold of from a little farther.
    const float retreat = raycastDirection.y != 0 ? baseVerticalMotionOfObject * raycastDirection.y
                                                  : baseHorizontalMotionOfObject * raycastDirection.x;
    // A platform sinking at 5 units a second under a downward ray gives a retreat of 5; with a
    // step of 0.02 s, the reach grows from 0.1 to 0.2. An approaching surface gives a negative
    // value, clamped to 0. The distance is tested first because OnRaycastHitCollider sets flags.
    if (distance <= realCollisionDistance + Clamp01(retreat * Time::kStep) && OnRaycastHitCollider(collider)) {
        // These buttons sink under the character's weight; holding it above them would release them again.
        const bool sinks = collider.GetComponent<SinksUnderCharacter>() != nullptr;
        lastCollisionDistance = sinks ? ScaledMargin() : distance;
    }

    // A hazard does not set colliding, so by itself it passes no modifiers on.
    if (!colliding || (noPhysicsModifiersIfOnGround && character->onGround)) return;
    for (const PhysicsModifier& modifier : modifiers) character->ApplyPhysicsModifier(modifier);
}

bool CharacterRaycaster::OnRaycastHitCollider(const Collider& collider) {
    const Tag tags = CollisionTag::Of(collider);
    if (HasAny(tags, Tag::SpecialButton)) collidingSpecialButton = true;
    // Hazard comes before the standable tags: a collider with both counts as contact, but not as
    // ground or wall.
    if (HasAny(tags, Tag::Hazard)) {
        collidingHazard = true;
        return true;
    }
    if (!HasAny(tags, kStandable)) return false;
    colliding = true;
    // Overwritten by each nearer standable hit, so the nearest one decides whether this is a wall.
    collidingWall = HasAny(tags, Tag::Solid) && !HasAny(tags, Tag::NotWall);
    ++numberRayHits;
    return true;
}

bool CharacterRaycaster::OnRaycastHitSolidSurface(const Collider& collider) const {
    const Tag tags = CollisionTag::Of(collider);
    // Special buttons are left out, so they affect neither approachDistance nor the modifiers,
    // though they can still be a contact.
    return HasAny(tags, kStandable) && !HasAny(tags, Tag::SpecialButton);
}

}  // namespace tarnwick
