#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace tarnwick {

/// A distance in each direction in which the camera can look ahead.
struct ViewDirection {
    float left = 0;
    float right = 0;
    float up = 0;
    float down = 0;
};

/// How a character handles: the values that one character can take over from another. Speeds are in units a second
/// and times in seconds. Jump speed and gravity are rules, and so belong to Modifiers.
struct CharacterTuning {
    float runSpeed = 0;
    float runAccel = 0;             // top speeds gained in a second
    float stopSpeed = 0;            // a braking character stands still below it
    float airInertia = 0;           // the share of RunAccel that steers in the air
    Curve responseTimeModifier;     // the share of the top speed in the air, by how long a direction has been held
    float groundFrictionForce = 0;  // braking, in units a second squared
    Vec2 vMax;
    Vec2 boostVMax;

    Curve jumpCapTransitionTime;  // how long gravity takes to return after a release, by the time since the jump
    float velocityPeak = 0;       // a held jump ends when its rise has slowed to this
    float forcedJumpPeakVelocity = 0;
    float jumpGraceTime = 0;     // a jump still counts this long after leaving a ledge
    float preJumpGraceTime = 0;  // and this long before reaching the ground or a wall
    // Factors of gravity.
    Curve gravityCurve;  // by vertical speed
    float loGravityMod = 0;
    float loGravityModDead = 0;
    float gravityModOnGround = 0;
    float fallTerminalVelocity = 0;

    float wallFrictionForce = 0;
    float slideTerminalVelocity = 0;
    float fastSlideTerminalVelocity = 0;
    float slowSlideTerminalVelocity = 0;
    float wallStickTime = 0;            // how long steering away from a wall is held back, for a wall jump to follow
    float wallJumpInertiaModifier = 0;  // added to AirInertia for steering back to the wall just left
    float wallSlidePressure = 0;
    float minHorizontalWallStickSpeed = 0;  // arriving faster than this, a character clings without steering

    float crouchStandupDelay = 0;

    float freezeDeath = 0;  // a hit holds the body still this long
    float minDeathDelay = 0;
    float maxDeathDelay = 0;
    float minSkipDeathTime = 0;
    float deathSettleTimeMax = 0;
    float fallingDeathSpeedUpAmount = 0;  // a death in a pit starts this far along
    float boringDeathTimerLimit = 0;      // the longest that a falling body is waited for

    ViewDirection moveViewMax;
    float moveViewDelay = 0;
    float moveViewSpeed = 0;
    float moveViewSpeedReturn = 0;
};

}  // namespace tarnwick
