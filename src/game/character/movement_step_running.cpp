/*
 * Runs one step of a living character. Live notes the footing, steers on the ground or in the air,
 * lets Jump act, applies gravity, picks the animation and leaves the rest to Move. Steering works
 * on the character's own speed; Move then adds what carries it, the wind and the black hole, and
 * corrects the position against floor and walls. The order of these calls therefore matters, as do
 * the timers that NoteFooting prepares for the steering and for Jump.
 */
#include "engine/render/sprite_renderer.h"
#include "game/character/character_gap_lifter.h"
#include "game/character/character_raycaster.h"
#include "game/character/collision_piece.h"
#include "game/character/movement_step.h"
#include "game/core/game_state.h"
#include "game/frame/modifiers.h"
#include "game/input/control_tip_data.h"
#include "game/save/save_file_data.h"

namespace tarnwick {

void MovementStep::Live() {
    NoteFooting();
    if (c.onGround) {
        RunOnGround();
        PlayFootsteps();
    } else {
        StopFootsteps();
        SteerInAir();
    }
    // A wall jump sets vx outright, so it has to come after the steering.
    Jump();

    // A sprinter whose toes still hold an edge is about to float, and must not sink first.
    const bool entersGap = c.feet->colliding && !c.gapLifter->obstacleStraightDown && c.sprinting &&
                           std::abs(vx) >= c.minHorizontalGapSpeed;
    if (!floating && !entersGap && !c.AffectedByImpulse()) vy = c.Fall(vy);

    // Comes before Move so that GroundState sees the character's own speed; otherwise a ride on a
    // moving platform could pass for walking.
    Animate();
    Move();
    CountDistance();

    const AnimState shown = c.currentAnim;
    const bool airborne =
        shown == AnimState::JUMP || shown == AnimState::SIT || shown == AnimState::DIE || shown == AnimState::WIN;
    if (!airborne) c.boostEffectTimer = 0;
}

void MovementStep::NoteFooting() {
    if (c.onGround || c.onWall) c.airInertiaModifierL = c.airInertiaModifierR = 0;
    if (c.onGround) {
        c.lastFallSpeed = 0;
        if (c.CanJump()) c.jumpGraceTimer = 0;
    } else {
        // A jump uses up the ledge grace at once; walking off an edge lets it run.
        c.jumpGraceTimer = c.jumping ? c.jumpGraceTime : c.jumpGraceTimer + kDt;
    }

    // The character clings to a wall it touches while it holds towards that wall, or does not hold
    // away from it.
    const auto clings = [&](int sign) {
        return SideOf(sign).fan.colliding && (SideOf(sign).held != 0 || SideOf(-sign).held == 0);
    };
    if (!c.onWall) {
        c.movedFromWall = true;
    } else if (clings(-1) || clings(1)) {
        c.wallStickTimer = 0;
        c.movedFromWall = false;
    }
    // Counts the time since the character began to leave the wall. SteerTowards compares it with
    // wallStickTime.
    if (c.movedFromWall) c.wallStickTimer += kDt;

    // A ceiling ends a jump, but not a jetpack's flight, for which jumping means thrust.
    if (c.head->colliding && !c.HasJetpack()) c.jumping = false;
    c.characterInheritedMotion = {0, 0};
    if (c.CollidesWithPlayers()) c.DuplicateCharacterMotion();
}

float MovementStep::TopSpeed() const {
    return c.runSpeed * rules.SprintSpeed() * rules.CharacterSizeSpeedMultiplier() * SprintFactor();
}

float MovementStep::SprintFactor() const { return c.sprint ? 1 + rules.defaultSprintExtraSpeed : 1; }

float MovementStep::StickShare() const { return c.analogueModifier.Evaluate(std::abs(c.right - c.left)); }

void MovementStep::RunOnGround() {
    // Stickiness 0.5 halves the top speed and the grip, so acceleration falls to a quarter while
    // braking stays whole. Slipperiness -0.5 keeps the top speed, but leaves 0.75 squared, about
    // 56%, of the acceleration and half the braking.
    const bool sticky = friction > 0;
    const float limit =
        TopSpeed() * (sticky ? 1 - friction : 1) * (c.isZombie ? rules.zombificationSpeedMultiplier : 1);
    const float grip = sticky ? 1 - friction : (1 + friction / 2) * (1 + friction / 2);
    const float accel = grip * kDt * StickShare() * c.runAccel * limit;
    const float braking = (sticky ? 1 : 1 + friction) * c.groundFrictionForce * kDt;

    // With two or fewer foot rays on the floor, a firm push to the side still walks although the
    // character looks up.
    const bool gazing = c.lookingUp && (c.feet->numberRayHits > 2 || (c.left < 0.3f && c.right < 0.3f));
    if (c.crouchingDown || gazing || c.dancing) {
        ShuffleInPlace(accel, braking);
    } else if ((c.left > 0) != (c.right > 0)) {
        const int direction = c.left > 0 ? -1 : 1;
        if (c.facing == -direction && Turn(direction)) c.AudioEvent("_FlipOnGround");
        c.facing = direction;
        // Turning round brakes and accelerates in the same step: going right from vx -1 with
        // braking 0.4 and accel 0.6 gives 0.
        if (vx * static_cast<float>(direction) < 0) vx = MoveTowards(vx, 0, braking);
        vx += static_cast<float>(direction) * accel;
        NoteSprinting();
    } else {
        vx = MoveTowards(vx, 0, braking);
        // Removes the last crawl, since footsteps and animation test for exactly 0.
        if (std::abs(vx) < c.stopSpeed) vx = 0;
    }
    // Takes effect at once: speed above the limit, as after letting go of sprint, is cut in this
    // step.
    vx = Clamp(vx, -limit, limit);
}

/// The character only turns, unless something keeps it from standing up: then it can crawl out from under that.
void MovementStep::ShuffleInPlace(float accel, float braking) {
    const int direction = c.left > 0.4f ? -1 : c.right > 0.4f ? 1 : c.facing;
    if (Turn(direction)) c.AudioEvent("_FlipOnGround");

    const bool pinned = c.head->collidingWall || c.head->colliding || c.hazardHead->collidingHazard ||
                        (rules.playerPlayerCollisions && c.IsBeingStomped());
    const bool digsIn = c.crouchingDown && c.groundFrictionModifier > -0.1f && !c.justLanded;
    // Crouching brakes five times as hard, except on slippery ground and in the step of landing,
    // where the slide lasts longer.
    vx = MoveTowards(vx, pinned ? 2 * accel * static_cast<float>(c.facing) : 0, digsIn ? 5 * braking : braking);
}

void MovementStep::PlayFootsteps() {
    if (vx == 0) {
        StopFootsteps();
        return;
    }
    // Sprinting needs walking to be set first, so a sprint from rest begins with the move sound
    // and changes over one step later.
    if (c.walking && c.sprint && !c.sprinting) {
        c.AudioEvent("_Sprint_Start");
        c.sprinting = true;
    } else if (!c.walking && !c.sprinting) {
        c.AudioEvent("_Move_Start");
        c.walking = true;
    }
    SetMoveSpeedSound(std::abs(vx) / TopSpeed());
    if (c.sprinting && !c.sprint) {
        c.AudioEvent("_Sprint_Stop");
        c.AudioEvent("_Move_Start");
        c.sprinting = false;
    }
}

void MovementStep::StopFootsteps() {
    // Called on each step in the air; the exchange lets the stop event out once.
    if (std::exchange(c.walking, false)) {
        c.AudioEvent("_Move_Stop");
        SetMoveSpeedSound(0);
    }
    if (std::exchange(c.sprinting, false)) c.AudioEvent("_Sprint_Stop");
}

void MovementStep::SteerInAir() {
    float limit = TopSpeed() * c.responseTimeModifier.Evaluate(std::max(c.leftResponseTime, c.rightResponseTime));
    if (c.BoostEffect()) limit = c.GetBoostLateralSpeedLimit(limit);
    if (c.isZombie) limit *= rules.zombificationSpeedMultiplier;

    if (c.left > 0 || c.right > 0) {
        // With both directions held, left wins here, whereas RunOnGround brakes.
        SteerTowards(c.left > 0 ? -1 : 1, kDt * limit * StickShare() * c.runAccel);
    } else {
        // With no direction held, a light push towards the wall keeps the contact that the slide
        // depends on.
        if (c.onWall && !c.jumping && c.leftRay->colliding) vx -= c.wallSlidePressure;
        if (c.onWall && !c.jumping && c.rightRay->colliding) vx += c.wallSlidePressure;
        c.airInertiaModifierL = c.airInertiaModifierR = 0;
    }
    vx = Clamp(vx, -limit, limit);
}

void MovementStep::SteerTowards(int direction, float accel) {
    NoteSprinting();
    const Side behind = SideOf(-direction);
    // Steering away from a wall ends the change that a wall jump made to steering back towards it.
    behind.inertiaModifier = 0;
    if (!c.onWall) {
        Turn(direction);
    } else if (behind.fan.colliding) {
        c.movedFromWall = true;
        // For a short time the character stays at the wall although it steers away, which leaves
        // room to press jump.
        if (c.wallStickTimer < c.wallStickTime) return;
    }
    const float inertia = c.airInertia + c.airInertiaModifier + SideOf(direction).inertiaModifier;
    vx += static_cast<float>(direction) * accel * inertia;
}

void MovementStep::NoteSprinting() const {
    if (c.sprint)
        GameState::Instance().controlTips->ReceiveInput(c.networkNumber, ControlTipData::KnowledgeType::SPRINT);
}

void MovementStep::Animate() {
    if (c.jetPackSr) c.jetPackSr->SetEnabled(c.HasJetpack());
    c.SetJetpackEmitting(c.HasJetpack() && c.jumping);
    c.SetAnimatorFloat(AnimParam::VERTICALDIRFLOAT, vy);

    SecondaryAnimState secondary = c.crouchingDown ? SecondaryAnimState::CROUCH : SecondaryAnimState::NONE;
    if (c.onGround) {
        const AnimState state = GroundState();
        c.SetAnimState(state);
        if (state == AnimState::IDLE && c.lookingUp && !c.ForceCrouch()) secondary = SecondaryAnimState::LOOKUP;
    } else if (c.onWall) {
        c.SetAnimState(AnimState::SLIDE);
        FaceAwayFromWall();
    } else if (!c.crouchingDown) {
        // A character crouching in the air keeps the main state it had.
        c.SetAnimState(c.dancing ? AnimState::WIN : AnimState::JUMP);
    }
    c.SetAnimState(secondary);

    // The slide is drawn mirrored.
    FlipSprite(c.onWall ? -c.facing : c.facing);
}

AnimState MovementStep::GroundState() const {
    if (c.dancing) return AnimState::WIN;
    // Needs both speed and a held direction, so sliding along with no key held does not look like
    // walking.
    if (vx != 0 && (c.left > 0 || c.right > 0)) return c.sprint ? AnimState::RUN : AnimState::WALK;
    return c.suggestDance && !c.crouchingDown && !c.lookingUp ? AnimState::WIN : AnimState::IDLE;
}

void MovementStep::FaceAwayFromWall() {
    // With a wall on one side the character faces away from it. With walls on both sides, it faces
    // away from the direction held.
    if (c.leftRay->colliding != c.rightRay->colliding) {
        Turn(c.leftRay->colliding ? 1 : -1);
    } else if (c.left > 0.1f || c.right > 0.1f) {
        Turn(c.left > 0.1f ? 1 : -1);
    }
}

void MovementStep::Move() {
    if (!c.onWall && !c.jumpDown) vx += c.baseHorizontalMotion;
    vx += InheritedMotion().x;

    const Vec2 limit = c.BoostEffect() ? Vec2(c.BoostVMaxX(), c.BoostVMaxY()) : c.vMax;
    // Keeps a low vMax from clipping an ordinary jump: with a jump speed of 20 at normal size the
    // limit is at least 21.
    const float verticalLimit = std::max(limit.y, rules.JumpSpeed() * 1.05f * rules.CharacterSizeSpeedMultiplier());
    vx = Clamp(vx, -limit.x, limit.x);
    vy = Clamp(vy, -verticalLimit, verticalLimit);
    if (vy >= 0) c.lastFallSpeed = 0;

    // Added after the clamp, so wind can exceed the limits, but before the holds, so it cannot
    // press the character into floor or wall.
    vx += WindFactor() * c.windX;
    vy += WindFactor() * c.windY;
    Vec2 position = c.SceneObject().Position2D();
    HoldOnFloor(position);
    HoldOffWall(SideOf(-1), position);
    HoldOffWall(SideOf(1), position);
    c.SceneObject().SetPosition(position);

    // Comes after the holds, so the pull is not cancelled by them.
    vx += c.blackHoleX;
    vy += c.blackholeY;
    // The old previous value moves back one place as the new one takes its place.
    c.previousPreviousVX = std::exchange(c.previousVX, vx);
    c.previousPreviousVY = std::exchange(c.previousVY, vy);
    c.lastFallSpeed = std::min(c.lastFallSpeed, vy);
}

void MovementStep::HoldOnFloor(Vec2& position) {
    const CharacterRaycaster& feet = *c.feet;
    const float floorSpeed = c.baseVerticalMotion + InheritedMotion().y;
    if (feet.colliding && !feet.collidingSpecialButton) {
        vy = std::max(vy, floorSpeed);
        // With a margin of 0.1 and a measured distance of 0.07 the character is lifted by 0.03,
        // plus the floor's own movement in this step.
        position.y += feet.ScaledMargin() - feet.lastCollisionDistance + feet.baseVerticalMotionOfObject * kDt;
    } else if (floating) {
        if (vy < 0) vy = floorSpeed;
        position.y += c.gapLifter->margin - c.gapLifter->lastCollisionDistance;
    }
}

void MovementStep::HoldOffWall(const Side& side, Vec2& position) {
    const CharacterRaycaster& fan = side.fan;
    const auto sign = static_cast<float>(side.sign);
    // JumpFromGround sets timeSinceJump to 0, so a character that went through it in this step is
    // not held to the wall.
    if (fan.collidingWall && c.timeSinceJump > 0.01f) {
        // Pulling harder away than towards the wall releases the character.
        if (side.held < SideOf(-side.sign).held) return;
        // In the step of a press or a wall jump vx must survive, or the push off the wall would be
        // lost.
        if (!c.jumpDown && !c.wallJumpThisFrame) {
            position.x +=
                sign * (fan.lastCollisionDistance - fan.ScaledMargin()) + fan.baseHorizontalMotionOfObject * kDt;
            vx = 0;
        }
        vx += InheritedMotion().x;
    } else if (const float room = fan.approachDistance - fan.ScaledMargin(); !c.onGround && sign * vx * kDt > room) {
        // Lets the character come just up to the margin: 0.05 of room in a step of 0.02 s allows a
        // speed of 2.5.
        vx = sign * room / kDt + c.baseHorizontalMotion;
    }
}

void MovementStep::CountDistance() const {
    const auto save = Save();
    if (!save) return;
    // Speed times step length is the distance covered: 5 for 0.02 s adds 0.1.
    if (c.onGround && std::abs(vx) > 0.01f) save->IncrementStat("DistanceRun", std::abs(vx) * kDt);
    if (c.onWall) save->IncrementStat("DistanceSlid", std::abs(vy) * kDt);
}

}  // namespace tarnwick
