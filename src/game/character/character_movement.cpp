/*
 * Advances a character by one physics step and clears what that step gathered. FullUpdate runs a
 * MovementStep, then ResetVariables, which keeps this step's carried motion in lastInheritedMotion
 * before the physics modifiers go. A character standing on this one picks that motion up through
 * DuplicateCharacterMotion, and its own Fall adds it to the vertical speed.
 */
#include "game/character/character.h"
#include "game/character/collision_piece.h"
#include "game/character/movement_step.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {
namespace {

float GravityFactor(Character& c, float vy) {
    if (c.HasJetpack() ? c.succeeding : c.dying) return c.loGravityModDead;
    if (c.onGround && !c.jumping) {
        if (c.physicsModifiers.empty()) return c.gravityModOnGround;
        return vy < 0 ? 0 : 1;
    }
    // While a jump is still allowed after a ledge, the curve is read at speed 0, whatever the real
    // fall speed.
    const bool walkedOffALedge = !c.onGround && !c.jumping && !c.onWall && c.CanJump();
    // With a transition of 0.2 s and 0.05 s gone since the release, this is 0.25: gravity is a
    // quarter of the way from loGravityMod to the curve's value.
    const float released = InverseLerp(0, c.jumpCapTransitionTime.Evaluate(c.timeSinceJump), c.gravityTransitionTime);
    return Lerp(c.loGravityMod, c.gravityCurve.Evaluate(walkedOffALedge ? 0 : vy), released);
}

// Up and down held together cancel out. With a normal speed of 4, a slow one of 2 and up at 0.5,
// the speed is 3; a friction modifier of 0.5 then halves it to 1.5, and one of 1 stops the slide.
float SlideSpeed(const Character& c) {
    float speed = c.slideTerminalVelocity;
    if (c.up > 0 && c.down == 0) speed = Lerp(speed, c.slowSlideTerminalVelocity, c.up);
    if (c.down > 0 && c.up == 0) speed = Lerp(speed, c.fastSlideTerminalVelocity, c.down);
    return speed * (1 - Clamp(c.wallFrictionModifier, -1, 1));
}

}  // namespace

void Character::FullUpdate() {
    if (paused || scoreboard || disabled) return;
    if (frozen) {
        if (!giveUp.AllowedWhileFrozen()) return;
        giveUp.CountDownAllowance();
        giveUp.Step();
        return;
    }
    // The first step that is neither paused nor frozen is skipped, and uses up the flag.
    if (std::exchange(firstFrame, false)) return;

    MovementStep(*this).Run();
    ResetVariables();
}

float Character::Fall(float vy) {
    if (sitting || ready) return 0;
    const float transition = jumpCapTransitionTime.Evaluate(timeSinceJump);
    // Held at 0 during a held jump, so the return of gravity starts from the beginning at the
    // release.
    gravityTransitionTime = loGravity ? 0 : MoveTowards(gravityTransitionTime, transition, Time::kStep);

    const bool thrusting = HasJetpack() && jumping && !dying && !succeeding;
    const float gravity = thrusting ? 0 : Modifiers::Instance().Gravity();
    vy -= Time::kStep * GravityFactor(*this, vy) * gravity * (gravityModifier + 1);

    if (!onWall) {
        vy = std::max(vy, -fallTerminalVelocity);
    } else if (const float slide = -SlideSpeed(*this); vy < slide) {
        // A fast fall is braked gradually on a wall, not cut off as in the air.
        vy = MoveTowards(vy, slide, wallFrictionForce * Time::kStep);
    }
    // Added after the limits, so a platform can carry a character down faster than its terminal
    // velocity.
    return vy + baseVerticalMotion + (CollidesWithPlayers() ? characterInheritedMotion.y : 0);
}

void Character::DuplicateCharacterMotion() {
    characterInheritedMotion = {0, 0};
    const Character& bottom = *StandingOnCharacterNested();
    // The search ends at this character itself when it stands on nobody.
    if (&bottom == this || bottom.crouchingDown) return;
    if (bottom.nonLocalColliderMode == NonLocalColliderMode::PickedNonLocal) {
        ReproducePhysicsModifiers(bottom);
    } else {
        characterInheritedMotion = bottom.lastInheritedMotion;
    }
}

void Character::ResetVariables() {
    // Must come before RemoveAllPhysicsModifiers, since it looks for ice among the modifiers.
    AnimateIceStreaks();
    ResetInput();
    wallJumpThisFrame = false;
    for (const auto& sensor : {head, hazardHead}) {
        sensor->colliding = sensor->collidingWall = sensor->collidingHazard = false;
    }
    CountDown(impulseAdded);

    if (nonLocalColliderMode == NonLocalColliderMode::PickedNonLocal) {
        // Here the motion is measured from the change of position: 0.1 units in a step of 0.02 s
        // make 5 units a second.
        lastInheritedMotion = XY(SceneObject().Position() - previousPosition) / Time::kStep;
        previousPosition = SceneObject().Position();
    } else {
        lastInheritedMotion = {baseHorizontalMotion, baseVerticalMotion};
    }
    RemoveAllPhysicsModifiers();

    if (jetpacking == lastJetpackState || !LobbyManager::Instance() || !LobbyManager::Instance()->IsInOnlineGame())
        return;
    if (HasAuthority()) {
        cmdSetRemoteJetpackState(jetpacking);
    } else {
        SetJetpackEmitting(lastJetpackState);
    }
    lastJetpackState = jetpacking;
}

float Character::BoostStrength() const {
    const GameTuning& tuning = GameTuning::Instance();
    return tuning.boostEffectCurve.Evaluate(boostEffectTimer / tuning.boostEffectDuration);
}

float Character::GetBoostLateralSpeedLimit(float normalMaxSpeed) const {
    return Lerp(normalMaxSpeed, boostVMax.x, BoostStrength());
}

float Character::BoostVMaxY() const { return Lerp(vMax.y, boostVMax.y, BoostStrength()); }

}  // namespace tarnwick
