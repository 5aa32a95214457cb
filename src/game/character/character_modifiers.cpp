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

const PhysicsModifier* FindModifier(const Character& character, ModType type) {
    for (const PhysicsModifier& modifier : character.physicsModifiers) {
        if (modifier.ModifierType == type) return &modifier;
    }
    return nullptr;
}

/// Of two belts only one carries: the first, or the nearer when they run against each other.
bool DisplaceTreadmill(Character& character, const PhysicsModifier& arriving) {
    const PhysicsModifier* stored = FindModifier(character, ModType::Treadmill);
    if (!stored) return true;
    if (Sign(stored->Direction.x) == Sign(arriving.Direction.x)) return false;

    const auto distance = [&](const PhysicsModifier& belt) {
        return belt.Source ? std::abs(belt.Source->Position().x - character.SceneObject().Position().x) : INFINITY;
    };
    if (distance(*stored) <= distance(arriving)) return false;
    character.RemovePhysicsModifier(*stored, true);
    return true;
}

/// The kind as which a modifier counts beside those already there, if it counts at all.
std::optional<ModType> Admit(Character& character, const PhysicsModifier& modifier) {
    const ModType type = modifier.ModifierType;
    const auto has = [&](ModType stored) { return FindModifier(character, stored) != nullptr; };
    const auto unless = [type](bool taken) { return taken ? std::nullopt : std::optional(type); };
    const bool groundTaken = has(ModType::GroundFriction) || has(ModType::Friction);
    const bool wallTaken = has(ModType::WallFriction) || has(ModType::Friction);

    switch (type) {
        case ModType::Friction:
            if (groundTaken == wallTaken) return unless(groundTaken);
            return groundTaken ? ModType::WallFriction : ModType::GroundFriction;
        case ModType::GroundFriction: return unless(groundTaken);
        case ModType::WallFriction: return unless(wallTaken);
        case ModType::BaseMotion:
        case ModType::JumpForce: return unless(has(type));
        case ModType::Treadmill: return unless(!DisplaceTreadmill(character, modifier));
        default: return type;
    }
}

PhysicsModifier MotionOfTurning(const PhysicsModifier& turning, Vec2 position) {
    const Vec2 arm = position - turning.Direction;
    auto motion = PhysicsModifier::Carrying(Vec2(-arm.y, arm.x) * turning.Magnitude * kDegToRad, turning.Source);
    motion.Mode = turning.Mode;
    return motion;
}

/// Adds a modifier to the sums, or with a `sign` of -1 takes it out.
void Accumulate(CharacterMotion& sums, const PhysicsModifier& modifier, float sign) {
    const float amount = sign * modifier.Magnitude;
    const auto addMotion = [&](float& x, float& y) {
        x += modifier.Direction.x * amount;
        y += modifier.Direction.y * amount;
    };
    switch (modifier.ModifierType) {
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
            if (modifier.Mode == 0) sums.baseHorizontalMotion += modifier.Direction.x * amount;
            break;
        case ModType::Rotation: break;  // stored as BaseMotion
    }
}

}  // namespace

void Character::ApplyPhysicsModifier(const PhysicsModifier& modifier) {
    if (paused || scoreboard || !modifier.Source) return;
    for (const PhysicsModifier& stored : physicsModifiers) {
        if (stored.Source == modifier.Source) return;
    }
    const auto type = Admit(*this, modifier);
    if (!type) return;

    PhysicsModifier applied = modifier;
    applied.ModifierType = *type;
    if (type == ModType::Rotation || (type == ModType::Treadmill && modifier.Mode == 1)) {
        applied = MotionOfTurning(modifier, SceneObject().Position2D());
    }
    Accumulate(*this, applied, 1);
    physicsModifiers.push_back(applied);
}

void Character::RemovePhysicsModifier(PhysicsModifier modifier, bool removedFromDict) {
    Accumulate(*this, modifier, -1);
    if (!removedFromDict) return;
    std::erase_if(physicsModifiers, [&](const PhysicsModifier& stored) { return stored.Source == modifier.Source; });
}

void Character::RemoveAllPhysicsModifiers() {
    for (const PhysicsModifier& modifier : physicsModifiers) Accumulate(*this, modifier, -1);
    physicsModifiers.clear();

    // Subtracting leaves rounding errors behind, which would add up to a drift.
    baseHorizontalMotion = baseVerticalMotion = blackHoleX = blackholeY = windX = windY = 0;
    groundFrictionModifier = wallFrictionModifier = gravityModifier = jumpForceModifier = airInertiaModifier = 0;
}

void Character::ReproducePhysicsModifiers(const Character& other) {
    const QueryFilter ground{~MaskOf(layers::kPlayer, layers::kPlayerOnlyPhysics), false};
    for (const auto& collider : Physics::OverlapCollider(*other.FeetPhysicsCollider->mainColliders.at(0), ground)) {
        FeetPhysicsCollider->PassPhysicsModifier(collider->SceneObject());
    }
}

bool Character::AddImpulse(Vec2 force, float cooldown, bool resetAirJumps) {
    if (AffectedByImpulse()) return false;
    chrRigidBody->AddImpulse(force);
    impulseAdded = cooldown;
    jumping = forcedJump = true;
    timeSinceJump = PreJumpGraceTimer = 0;
    if (resetAirJumps) AirJumps = 0;
    return true;
}

}  // namespace tarnwick
