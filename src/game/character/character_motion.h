#pragma once

#include <vector>

#include "game/character/character_tuning.h"
#include "game/character/physics_modifier.h"

namespace tarnwick {

/// What one movement step of a character leaves for the next.
struct CharacterMotion {
    int facing = 0;  // -1, 1, or 0 before the first move

    bool canJump = false;
    bool jumping = false;     // from take-off until the rise ends or the key is released
    bool loGravity = false;   // a held jump falls more slowly
    bool forcedJump = false;  // thrown by an impulse, until it falls
    bool justLanded = false;
    bool onWall = false;
    bool movedFromWall = true;
    bool wallJumpThisFrame = false;
    bool pushedByDoorThisFrame = false;
    bool collidingHead = false;
    bool walking = false;  // this and the next: whose sound is playing
    bool sprinting = false;
    bool lookingUp = false;
    bool crouchingDown = false;
    bool dancing = false;
    int airJumps = 0;
    float lastFallSpeed = 0;

    // Seconds.
    float impulseAdded = 0;  // until another impulse is taken
    float wallStickTimer = 0;
    float jumpGraceTimer = 0;
    float preJumpGraceTimer = 0;
    float airJumpGraceTimer = 0;
    float gravityTransitionTime = 0;
    float timeSinceJump = 0;
    float crouchStandupTimer = 0;
    float forceCrouchTimer = 0;
    float boostEffectTimer = 0;

    // The velocity written in the last step, and in the one before.
    float previousVX = 0, previousVY = 0;
    float previousPreviousVX = 0, previousPreviousVY = 0;

    /// Those of the current step, in the order they came. The fields below are their sums.
    std::vector<PhysicsModifier> physicsModifiers;
    float groundFrictionModifier = 0;
    float wallFrictionModifier = 0;
    float gravityModifier = 0;
    float jumpForceModifier = 0;
    float airInertiaModifier = 0;
    float airInertiaModifierL = 0, airInertiaModifierR = 0;  // a wall jump sets these too, and for longer
    float baseHorizontalMotion = 0, baseVerticalMotion = 0;
    float blackHoleX = 0, blackholeY = 0;
    float windX = 0, windY = 0;

    Vec2 characterInheritedMotion;  // from the character that this one stands on
    Vec2 lastInheritedMotion;       // for those that stand on this one
    Vec3 previousPosition;

    ViewDirection moveViewCurrent;
    ViewDirection moveViewTimer;

    Vec2 Velocity() const { return {previousVX, previousVY}; }
    bool ForceCrouch() const { return forceCrouchTimer > 0; }
    bool BoostEffect() const { return boostEffectTimer > 0; }
    bool AffectedByImpulse() const { return impulseAdded > 0; }
};

}  // namespace tarnwick
