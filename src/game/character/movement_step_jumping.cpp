/*
 * Turns the jump key and the body's contacts into speed. Each step Jump takes one of three paths:
 * riding a throw, jumping from footing, or being in the air, where air jumps, thrust and wall
 * jumps belong. The paths hand over to each other through shared flags and timers;
 * preJumpGraceTimer, for one, remembers a press that came a little too early for the floor or the
 * wall. Live calls Jump after steering and before gravity.
 */
#include "game/character/character_raycaster.h"
#include "game/character/movement_step.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_file_data.h"

namespace tarnwick {

void MovementStep::Jump() {
    if (c.onGround || c.onWall) c.airJumps = 0;
    const bool airJumpLeft = c.airJumps < rules.MaxAirJumps();
    // NoteFooting fills this timer at once during a jump, so the grace is for walking off an edge
    // and not for coming down from a jump.
    const bool justLeftALedge = vy <= 0 && c.jumpGraceTimer < c.jumpGraceTime;

    // A fresh press with an air jump left breaks out of the throw into the ordinary paths.
    if (c.forcedJump && !c.HasJetpack() && !(c.jumpDown && airJumpLeft)) {
        RideImpulse();
    } else if (c.onGround || justLeftALedge) {
        JumpFromGround();
    } else {
        const bool justShot = c.boostEffectTimer >= GameTuning::Instance().cannonAirJumpTimeOut;
        // The air jump comes first because it sets jumping; HoldJump would otherwise store the
        // same press for a wall jump as well.
        if (!c.onWall && airJumpLeft && !justShot) JumpInAir();
        HoldJump();
    }
}

/// A spring or a cannon threw the character. Holding the key carries it higher, and a wall can be caught.
void MovementStep::RideImpulse() {
    if (c.jumpDown && c.canJump) {
        c.timeSinceJump = 0;
        c.preJumpGraceTimer = c.preJumpGraceTime;
    }
    if (c.jump) c.preJumpGraceTimer -= kDt;
    // Catching a wall ends the throw. From the next step HoldJump can spend what is left of the
    // grace on a wall jump.
    if (c.onWall && c.preJumpGraceTimer > 0) {
        c.forcedJump = c.jumping = false;
        c.canJump = true;
    }
    c.timeSinceJump += kDt;
    CountDown(c.airJumpGraceTimer);

    c.loGravity = vy > (c.jump ? c.velocityPeak : c.forcedJumpPeakVelocity);
    if (!c.jump) c.canJump = true;
    if (vy <= 0) c.loGravity = c.forcedJump = c.canJump = c.jumping = false;
}

void MovementStep::JumpFromGround() {
    c.timeSinceJump = 0;
    const bool pressed = c.jump || c.forceNextJump;
    // A key held since before the landing does not re-arm the jump here; it must be up, or go down
    // in the very step of landing.
    if (!pressed || (c.justLanded && c.jumpDown)) {
        c.canJump = c.loGravity = true;
        c.jumping = false;
    }
    if (!pressed) {
        c.preJumpGraceTimer = 0;
        return;
    }

    // With a grace of 0.1 s, a press 0.06 s before landing leaves 0.04 s, so the character jumps
    // as it touches down.
    if (((!c.jumping && c.CanJump()) || c.preJumpGraceTimer > 0) && !c.AffectedByImpulse()) {
        if (std::exchange(c.dancing, false)) c.AudioEvent("_Dance_Stop");
        if (!c.forceNextJump) c.AudioEvent("_Jump");
        TakeOff(false);
        c.SpawnHoneyStickers();
    }
    // The forced jump is used up here even if nothing took off.
    if (c.forceNextJump) c.jumpDown = c.jump = c.forceNextJump = false;
}

void MovementStep::JumpInAir() {
    CountDown(c.airJumpGraceTimer);
    if (!c.jumpDown || c.jumpGraceTimer < c.jumpGraceTime || c.airJumpGraceTimer > 0) return;
    c.airJumpGraceTimer = c.airJumpGraceTime;
    ++c.airJumps;
    c.AudioEvent("_Jump");
    TakeOff(true);
}

void MovementStep::TakeOff(bool inAir) {
    float speed = rules.JumpSpeed() * rules.CharacterSizeSpeedMultiplier() * (c.jumpForceModifier + 1);
    if (c.isZombie) speed *= rules.zombificationJumpSpeedMultiplier;
    if (c.HasJetpack()) speed *= rules.jetpackJumpSpeedModifier;
    // A fall is cancelled but a rise is kept: with a speed of 15, a vy of -8 becomes 15 and a vy
    // of 3 becomes 18.
    vy = std::max(vy, 0.0f) + speed;

    c.jumping = c.loGravity = true;
    c.canJump = false;
    c.preJumpGraceTimer = 0;
    c.SpawnJumpCloud(inAir);
    if (const auto save = Save()) save->IncrementStat("Jumps");
}

void MovementStep::HoldJump() {
    if (!c.jump) {
        c.jumping = c.loGravity = false;
        if (c.onWall) c.canJump = true;
        c.preJumpGraceTimer = 0;
        return;
    }

    if (c.jumpDown && !c.jumping) {
        c.timeSinceJump = 0;
        c.preJumpGraceTimer = c.preJumpGraceTime;
    }
    c.preJumpGraceTimer -= kDt;
    if (c.jumping) c.timeSinceJump += kDt;

    c.loGravity = !c.HasJetpack() && vy > c.velocityPeak;
    if (c.HasJetpack()) {
        Thrust();
    } else if (!c.loGravity) {
        // Once vy has dropped to velocityPeak the jump counts as over, even with the key still
        // held.
        c.jumping = false;
    }

    // With wall slides disabled, the side rays decide whether there is a wall to jump from.
    const bool atWall =
        c.onWall || (rules.WallSlidesDisabled() && (c.leftRay->collidingWall || c.rightRay->collidingWall));
    if (atWall && !rules.WallJumpsDisabled() && c.preJumpGraceTimer > 0) JumpOffWall();
}

void MovementStep::Thrust() {
    // Animate keeps the jetpack emitting while this is set.
    c.jumping = true;
    if (c.facing == 0) c.facing = c.flipSpriteX;
    vy += rules.jetpackThrust * rules.jetpackVelocityModifier.Evaluate(vy) * kDt;
    vx += rules.jetpackHorizontalForcedSpeed * static_cast<float>(c.facing) * kDt;
}

void MovementStep::JumpOffWall() {
    float push = (c.jumpForceModifier + 1) * c.runSpeed * rules.WallJumpHorizontalPush() * SprintFactor();
    if (c.isZombie) push *= rules.zombificationSpeedMultiplier;
    if (c.HasJetpack()) push *= rules.jetpackWallJumpSpeedModifier;

    // Between two walls the pushes cancel, and the character goes straight up.
    vx = 0;
    for (const Side& wall : {SideOf(-1), SideOf(1)}) {
        if (!wall.fan.colliding) continue;
        c.wallJumpThisFrame = true;
        // Holding towards the wall keeps the character facing it; otherwise it turns away.
        c.facing = wall.held > 0 ? wall.sign : -wall.sign;
        // SteerTowards adds this to the air control back towards the wall, until the character
        // steers away, lets go or touches ground or wall.
        if (wall.held > 0) wall.inertiaModifier = c.wallJumpInertiaModifier;
        vx -= static_cast<float>(wall.sign) * push;
        c.SpawnWallJumpCloud(wall.sign > 0);
    }
    // Replaces vy, so an earlier fall costs no height. A modifier of 0.5 raises this by a quarter
    // but the sideways push by half.
    vy = rules.WallJumpVerticalPush() * (c.jumpForceModifier / 2 + 1);
    if (c.HasJetpack()) vy *= rules.jetpackJumpSpeedModifier;

    c.jumping = true;
    c.canJump = c.loGravity = false;
    c.preJumpGraceTimer = 0;
    c.AudioEvent("_WallJump");
    c.SpawnHoneyStickers();

    const auto save = Save();
    if (!save) return;
    save->IncrementStat("WallJumps");
    // Equality runs the check on the thousandth wall jump and not again on each later one.
    if (save->Stat<StatCount>("WallJumps").count == 1000)
        AchievementChecker::Instance().NeatAndNimbleAchievementChecks(*save);
}

}  // namespace tarnwick
