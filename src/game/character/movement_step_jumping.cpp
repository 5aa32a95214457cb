#include "game/character/character_raycaster.h"
#include "game/character/movement_step.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_file_data.h"

namespace tarnwick {

void MovementStep::Jump() {
    if (c.onGround || c.onWall) c.AirJumps = 0;
    const bool airJumpLeft = c.AirJumps < rules.MaxAirJumps();
    const bool justLeftALedge = vy <= 0 && c.jumpGraceTimer < c.JumpGraceTime;

    if (c.forcedJump && !c.HasJetpack() && !(c.jumpDown && airJumpLeft)) {
        RideImpulse();
    } else if (c.onGround || justLeftALedge) {
        JumpFromGround();
    } else {
        const bool justShot = c.boostEffectTimer >= GameTuning::Instance().cannonAirJumpTimeOut;
        if (!c.onWall && airJumpLeft && !justShot) JumpInAir();
        HoldJump();
    }
}

/// A spring or a cannon threw the character. Holding the key carries it higher, and a wall can be caught.
void MovementStep::RideImpulse() {
    if (c.jumpDown && c.canJump) {
        c.timeSinceJump = 0;
        c.PreJumpGraceTimer = c.PreJumpGraceTime;
    }
    if (c.jump) c.PreJumpGraceTimer -= kDt;
    if (c.onWall && c.PreJumpGraceTimer > 0) {
        c.forcedJump = c.jumping = false;
        c.canJump = true;
    }
    c.timeSinceJump += kDt;
    CountDown(c.AirJumpGraceTimer);

    c.loGravity = vy > (c.jump ? c.VelocityPeak : c.forcedJumpPeakVelocity);
    if (!c.jump) c.canJump = true;
    if (vy <= 0) c.loGravity = c.forcedJump = c.canJump = c.jumping = false;
}

void MovementStep::JumpFromGround() {
    c.timeSinceJump = 0;
    const bool pressed = c.jump || c.forceNextJump;
    if (!pressed || (c.justLanded && c.jumpDown)) {
        c.canJump = c.loGravity = true;
        c.jumping = false;
    }
    if (!pressed) {
        c.PreJumpGraceTimer = 0;
        return;
    }

    if (((!c.jumping && c.CanJump()) || c.PreJumpGraceTimer > 0) && !c.AffectedByImpulse()) {
        if (std::exchange(c.dancing, false)) c.audioEvent("_Dance_Stop");
        if (!c.forceNextJump) c.audioEvent("_Jump");
        TakeOff(false);
        c.SpawnHoneyStickers();
    }
    if (c.forceNextJump) c.jumpDown = c.jump = c.forceNextJump = false;
}

void MovementStep::JumpInAir() {
    CountDown(c.AirJumpGraceTimer);
    if (!c.jumpDown || c.jumpGraceTimer < c.JumpGraceTime || c.AirJumpGraceTimer > 0) return;
    c.AirJumpGraceTimer = c.AirJumpGraceTime;
    ++c.AirJumps;
    c.audioEvent("_Jump");
    TakeOff(true);
}

void MovementStep::TakeOff(bool inAir) {
    float speed = rules.JumpSpeed() * rules.CharacterSizeSpeedMultiplier() * (c.jumpForceModifier + 1);
    if (c.isZombie) speed *= rules.zombificationJumpSpeedMultiplier;
    if (c.HasJetpack()) speed *= rules.JetpackJumpSpeedModifier;
    vy = std::max(vy, 0.0f) + speed;

    c.jumping = c.loGravity = true;
    c.canJump = false;
    c.PreJumpGraceTimer = 0;
    c.SpawnJumpCloud(inAir);
    if (const auto save = Save()) save->IncrementStat("Jumps");
}

void MovementStep::HoldJump() {
    if (!c.jump) {
        c.jumping = c.loGravity = false;
        if (c.onWall) c.canJump = true;
        c.PreJumpGraceTimer = 0;
        return;
    }

    if (c.jumpDown && !c.jumping) {
        c.timeSinceJump = 0;
        c.PreJumpGraceTimer = c.PreJumpGraceTime;
    }
    c.PreJumpGraceTimer -= kDt;
    if (c.jumping) c.timeSinceJump += kDt;

    c.loGravity = !c.HasJetpack() && vy > c.VelocityPeak;
    if (c.HasJetpack()) {
        Thrust();
    } else if (!c.loGravity) {
        c.jumping = false;
    }

    const bool atWall = c.onWall || (rules.WallSlidesDisabled() && (c.Left->CollidingWall || c.Right->CollidingWall));
    if (atWall && !rules.WallJumpsDisabled() && c.PreJumpGraceTimer > 0) JumpOffWall();
}

void MovementStep::Thrust() {
    c.jumping = true;
    if (c.facing == 0) c.facing = c.flipSpriteX;
    vy += rules.jetpackThrust * rules.jetpackVelocityModifier.Evaluate(vy) * kDt;
    vx += rules.JetpackHorizontalForcedSpeed * static_cast<float>(c.facing) * kDt;
}

void MovementStep::JumpOffWall() {
    float push = (c.jumpForceModifier + 1) * c.RunSpeed * rules.WallJumpHorizontalPush() * SprintFactor();
    if (c.isZombie) push *= rules.zombificationSpeedMultiplier;
    if (c.HasJetpack()) push *= rules.JetpackWallJumpSpeedModifier;

    // Between two walls the pushes cancel, and the character goes straight up.
    vx = 0;
    for (const Side& wall : {SideOf(-1), SideOf(1)}) {
        if (!wall.fan.Colliding) continue;
        c.wallJumpThisFrame = true;
        c.facing = wall.held > 0 ? wall.sign : -wall.sign;
        if (wall.held > 0) wall.inertiaModifier = c.WallJumpInertiaModifier;
        vx -= static_cast<float>(wall.sign) * push;
        c.SpawnWallJumpCloud(wall.sign > 0);
    }
    vy = rules.WallJumpVerticalPush() * (c.jumpForceModifier / 2 + 1);
    if (c.HasJetpack()) vy *= rules.JetpackJumpSpeedModifier;

    c.jumping = true;
    c.canJump = c.loGravity = false;
    c.PreJumpGraceTimer = 0;
    c.audioEvent("_WallJump");
    c.SpawnHoneyStickers();

    const auto save = Save();
    if (!save) return;
    save->IncrementStat("WallJumps");
    if (save->Stat<StatCount>("WallJumps").count == 1000)
        AchievementChecker::Instance().Neat_and_Nimble_AchievementChecks(*save);
}

}  // namespace tarnwick
