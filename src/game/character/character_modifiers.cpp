/*
 * Keeps the list of outside influences on a character, such as belts, wind and friction, together
 * with running sums of their effects. ApplyPhysicsModifier has Admit decide whether and as what
 * kind a modifier counts, adds it to the sums and stores the form it added. Removal subtracts that
 * stored form again, so list and sums must change together. AddImpulse stands apart: it pushes the
 * body directly and leaves the list alone.
 */
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/character/character.h"
#include "game/character/check_colliding_player.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

using ModType = PhysicsModifier::ModType;

// Returns the earliest stored match or null. The pointer leads into the vector, so it must not be
// used after a modifier is added or removed.
const PhysicsModifier* FindModifier(const Character& character, ModType type) {
    for (const PhysicsModifier& modifier : character.physicsModifiers) {
        if (modifier.modifierType == type) return &modifier;
    }
    return nullptr;
}

/// Of two belts only one carries: the first, or the nearer when they run against each other.
bool DisplaceTreadmill(Character& character, const PhysicsModifier& arriving) {
    const PhysicsModifier* stored = FindModifier(character, ModType::Treadmill);
    if (!stored) return true;
    // A second belt running the same way is refused, so two side by side do not carry at double
    // speed.
    if (Sign(stored->direction.x) == Sign(arriving.direction.x)) return false;

    const auto distance = [&](const PhysicsModifier& belt) {
        // A belt whose source is gone counts as infinitely far away and gives way to one that has
        // a source.
        return belt.source ? std::abs(belt.source->Position().x - character.SceneObject().Position().x) : INFINITY;
    };
    // On equal distance the stored belt stays. With the stored one 2 units away and the arriving
    // one 1.5, the stored one is taken out to make room.
    if (distance(*stored) <= distance(arriving)) return false;
    character.RemovePhysicsModifier(*stored, true);
    return true;
}

/// The kind as which a modifier counts beside those already there, if it counts at all.
std::optional<ModType> Admit(Character& character, const PhysicsModifier& modifier) {
    const ModType type = modifier.modifierType;
    const auto has = [&](ModType stored) { return FindModifier(character, stored) != nullptr; };
    const auto unless = [type](bool taken) { return taken ? std::nullopt : std::optional(type); };
    // Plain Friction works on ground and wall alike, so it occupies both places.
    const bool groundTaken = has(ModType::GroundFriction) || has(ModType::Friction);
    const bool wallTaken = has(ModType::WallFriction) || has(ModType::Friction);

    switch (type) {
        case ModType::Friction:
            // With both places free Friction is admitted whole, and with both taken it is refused.
            // With one taken it is narrowed to the other: beside a stored GroundFriction it counts
            // as WallFriction.
            if (groundTaken == wallTaken) return unless(groundTaken);
            return groundTaken ? ModType::WallFriction : ModType::GroundFriction;
        case ModType::GroundFriction: return unless(groundTaken);
        case ModType::WallFriction: return unless(wallTaken);
        case ModType::BaseMotion:
        case ModType::JumpForce: return unless(has(type));
        // More than a test: when it returns true it may already have removed the opposing belt, so
        // the arriving one has to be added afterwards.
        case ModType::Treadmill: return unless(!DisplaceTreadmill(character, modifier));
        // The remaining kinds, such as wind and gravity, add up freely from different sources.
        default: return type;
    }
}

// For a turning modifier, direction holds the centre of the turn and magnitude the rate in
// degrees. The motion is the arm from the centre, turned by a right angle and scaled by the rate
// in radians: an arm of (2, 0) at 90 gives about (0, 3.14).
PhysicsModifier MotionOfTurning(const PhysicsModifier& turning, Vec2 position) {
    const Vec2 arm = position - turning.direction;
    auto motion = PhysicsModifier::Carrying(Vec2(-arm.y, arm.x) * turning.magnitude * kDegToRad, turning.source);
    motion.mode = turning.mode;
    return motion;
}

/// Adds a modifier to the sums, or with a `sign` of -1 takes it out.
void Accumulate(CharacterMotion& sums, const PhysicsModifier& modifier, float sign) {
    const float amount = sign * modifier.magnitude;
    const auto addMotion = [&](float& x, float& y) {
        x += modifier.direction.x * amount;
        y += modifier.direction.y * amount;
    };
    switch (modifier.modifierType) {
        case ModType::BaseMotion: addMotion(sums.baseHorizontalMotion, sums.baseVerticalMotion); break;
        case ModType::Blackhole: addMotion(sums.blackHoleX, sums.blackholeY); break;
        case ModType::Wind: addMotion(sums.windX, sums.windY); break;
        case ModType::Gravity: sums.gravityModifier += amount; break;
        case ModType::JumpForce: sums.jumpForceModifier += amount; break;
        case ModType::AirInertia: sums.airInertiaModifier += amount; break;
        case ModType::AirInertiaLeft: sums.airInertiaModifierL += amount; break;
        case ModType::AirInertiaRight: sums.airInertiaModifierR += amount; break;
        case ModType::GroundFriction: sums.groundFrictionModifier += amount; break;
        case ModType::WallFriction: sums.wallFrictionModifier += amount; break;
        case ModType::Friction:
            sums.groundFrictionModifier += amount;
            sums.wallFrictionModifier += amount;
            break;
        case ModType::Treadmill:
            // A belt in mode 0 carries sideways only. One in mode 1 does not get here as a belt,
            // because ApplyPhysicsModifier turns it into a motion first.
            if (modifier.mode == 0) sums.baseHorizontalMotion += modifier.direction.x * amount;
            break;
        case ModType::Rotation: break;  // stored as BaseMotion
    }
}

}  // namespace

void Character::ApplyPhysicsModifier(const PhysicsModifier& modifier) {
    // The source is what identifies a stored modifier for removal, so one without a source is not
    // taken in.
    if (paused || scoreboard || !modifier.source) return;
    for (const PhysicsModifier& stored : physicsModifiers) {
        // Each source counts once, so applying it again while it is stored does not add to the
        // sums.
        if (stored.source == modifier.source) return;
    }
    const auto type = Admit(*this, modifier);
    if (!type) return;

    PhysicsModifier applied = modifier;
    applied.modifierType = *type;
    if (type == ModType::Rotation || (type == ModType::Treadmill && modifier.mode == 1)) {
        applied = MotionOfTurning(modifier, SceneObject().Position2D());
    }
    // The sums and the list must get the same converted form. If Friction narrowed to WallFriction
    // were stored as Friction, removing it would also subtract from the ground sum, to which it
    // was never added.
    Accumulate(*this, applied, 1);
    physicsModifiers.push_back(applied);
}

// Taken by value on purpose of the erase below: DisplaceTreadmill passes an entry of the very list
// that is erased from. With removedFromDict false only the sums change, and the entry stays in the
// list.
void Character::RemovePhysicsModifier(PhysicsModifier modifier, bool removedFromDict) {
    Accumulate(*this, modifier, -1);
    if (!removedFromDict) return;
    std::erase_if(physicsModifiers, [&](const PhysicsModifier& stored) { return stored.source == modifier.source; });
}

void Character::RemoveAllPhysicsModifiers() {
    for (const PhysicsModifier& modifier : physicsModifiers) Accumulate(*this, modifier, -1);
    physicsModifiers.clear();

    // Subtracting leaves rounding errors behind, which would add up to a drift.
    baseHorizontalMotion = baseVerticalMotion = blackHoleX = blackholeY = windX = windY = 0;
    groundFrictionModifier = wallFrictionModifier = gravityModifier = jumpForceModifier = airInertiaModifier = 0;
}

// Finds what the other character's feet overlap, leaving out the player layers, and hands it to
// this character's own feet collider, which thereby meets the same surfaces without standing
// there.
void Character::ReproducePhysicsModifiers(const Character& other) {
    const QueryFilter ground{~MaskOf(layers::kPlayer, layers::kPlayerOnlyPhysics), false};
    for (const auto& collider : Physics::OverlapCollider(*other.feetPhysicsCollider->mainColliders.at(0), ground)) {
        feetPhysicsCollider->PassPhysicsModifier(collider->SceneObject());
    }
}

bool Character::AddImpulse(Vec2 force, float cooldown, bool resetAirJumps) {
    // While an earlier impulse still has its effect, a new one is refused and nothing changes; the
    // caller learns of it from the false.
    if (AffectedByImpulse()) return false;
    chrRigidBody->AddImpulse(force);
    impulseAdded = cooldown;
    // The push is booked as a jump that starts now, so the jump state and timers agree with the
    // body leaving the ground.
    jumping = forcedJump = true;
    timeSinceJump = preJumpGraceTimer = 0;
    if (resetAirJumps) airJumps = 0;
    return true;
}

}  // namespace tarnwick
