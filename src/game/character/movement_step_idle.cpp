/*
 * Moves a character outside normal play: posing or waiting, celebrating a win, or dead. Each case
 * works out vx and vy in place of the running and jumping rules, and both jetpack spirals go
 * through one helper that adds thrust until its time is up. Death runs on timers: AwaitSettling
 * counts them, ends the freeze and has the afterlife decide, while LieDead moves the body. A
 * burning spiral or an agony hop sets some of those timers back and so can put the decision off.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/check_colliding_player.h"
#include "game/character/movement_step.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

// What a step leaves of the horizontal speed of a character that nobody steers.
constexpr float kAirDamping = 0.95f;
// Applied once per step, so it compounds: ten steps leave about 35% of a speed on the ground, and
// about 60% in the air.
constexpr float kGroundDamping = 0.9f;

// The timer runs down in the air too, so after a longer hop the next one can follow on landing.
constexpr float kAgonyHopDelay = 0.1f;

}  // namespace

void MovementStep::StandReady() {
    if (c.ready) StrikePose(c.sitting ? AnimState::SIT : AnimState::WIN);
    if (c.waiting) {
        // Waiting also suspends gravity, so the character hangs where it is.
        vx = vy = 0;
    } else if (c.onGround) {
        // Tested before vx is cleared, so the stop sound is not sent again while the character
        // stays at rest.
        if (vx != 0) {
            c.AudioEvent("_Move_Stop");
            SetMoveSpeedSound(0);
        }
        vx = 0;
        vy = c.Fall(vy);
    } else {
        // A boost weakens the damping: at half strength the factor is 0.975, at full strength no
        // speed is lost.
        vx *= c.BoostEffect() ? Lerp(kAirDamping, 1, c.BoostStrength()) : kAirDamping;
        vy = c.Fall(vy);
    }
    c.baseHorizontalMotion = c.baseVerticalMotion = 0;
    c.characterInheritedMotion = {0, 0};
}

void MovementStep::StrikePose(AnimState state) {
    // The animator's own state is the guard: without it the stop sounds would be sent again on
    // each step of the pose.
    if (c.animator->GetInteger(Character::AnimToString(AnimParam::STATE)) == static_cast<int>(state)) return;
    c.SetAnimState(state);
    c.AudioEvent("_Move_Stop");
    c.AudioEvent("_Sprint_Stop");
    SetMoveSpeedSound(0);
}

void MovementStep::Celebrate() {
    StrikePose(AnimState::WIN);
    c.SetAnimState(SecondaryAnimState::NONE);
    // Runs once for each win, so the command is not repeated and the spiral's clock starts from 0.
    if (!c.success) {
        c.success = true;
        c.cmdSetSuccess(true);
        c.succeedTimer = 0;
        if (c.HasJetpack()) vy = 0;
    }

    if (c.onGround) {
        vx = 0;
    } else {
        vx *= kAirDamping;
        vy = c.Fall(vy);
    }
    // Added after the damping, so that only the character's own speed decays.
    vx += c.baseHorizontalMotion + InheritedMotion().x;

    c.succeedTimer += kDt;
    if (!c.HasJetpack()) return;
    FlyInSpiral({rules.jetpackWinSpiralTime, rules.jetpackWinSpiralNoise, rules.jetpackWinSpiralCenterAccel,
                 rules.jetpackWinSpiralRps, rules.jetpackWinSpiralUpAccel, rules.jetPackWinSpiralDecay},
                c.succeedTimer);
}

/// False once the jetpack has burnt out.
bool MovementStep::FlyInSpiral(const Spiral& spiral, float elapsed) {
    const bool burning = elapsed <= spiral.time;
    c.SetJetpackEmitting(burning);
    if (!burning) return false;

    // The noise shifts the time, which makes the direction shake. Without noise, 2 turns per
    // second after 0.125 s give a quarter turn, 90 degrees away from straight up.
    const float turns = spiral.turnsPerSecond * (elapsed + Random::Range(-spiral.noise, spiral.noise));
    const Vec2 accel = Rotated({0, spiral.centerAccel}, turns * 360) + Vec2(0, spiral.upAccel);
    const float strength = spiral.decay.Evaluate(elapsed / spiral.time);
    vx += accel.x * kDt * strength;
    vy += accel.y * kDt * strength;
    return true;
}

void MovementStep::AwaitSettling() {
    c.deathTimer += kDt;
    // Moments of rest add up here; moving in between does not reset them. In a black hole each
    // step counts as rest.
    if ((std::abs(vx) < 0.01f && std::abs(vy) < 0.01f) || c.inBlackHole) c.deathSettleTimer += kDt;
    // Measures one unbroken stretch in the air, so that an endless fall is cut short too.
    c.boringDeathTimer = c.jumping || c.onGround || c.onWall ? 0 : c.boringDeathTimer + kDt;
    // The throw sets deathTimer back to 0, so the delays below count from the throw and not from
    // the hit.
    if (c.deathFrozen && c.deathTimer > c.freezeDeath) ThrowBody();

    const bool undecided = !c.locallyDead || (c.isZombie && !c.zombieLocallyDead);
    if (c.afterlife.WaitingToRise() || c.dead || c.succeeding || !undecided) return;
    const bool atRest = c.deathTimer > c.minDeathDelay && c.deathSettleTimer > c.deathSettleTimeMax;
    if (atRest || c.deathTimer > c.maxDeathDelay || c.boringDeathTimer > c.boringDeathTimerLimit) {
        c.afterlife.Decide();
    }
}

/// Ends the moment in which a hit holds the body still: it flies up and away from what hit it.
void MovementStep::ThrowBody() {
    c.deathTimer = 0;
    c.deathFrozen = false;
    const Vec2 away = c.SceneObject().Position2D() - c.deathHazardPoint;
    // The absolute value keeps the push itself from pointing down: an offset of (3, -1) becomes
    // the direction (3, 3).
    const Vec2 thrown = c.deathPauseVel + Normalized(Vec2(away.x, std::abs(std::max(away.y, away.x)))) * c.deathforce;
    vx = thrown.x;
    vy = thrown.y;
}

void MovementStep::LieDead() {
    const float fall = c.Fall(vy);
    const bool flying = !c.onGround || c.AffectedByImpulse();
    c.SetAnimState(AnimState::DIE);
    c.SetAnimState(flying ? SecondaryAnimState::DEADFALL : SecondaryAnimState::NONE);
    c.SetAnimatorFloat(AnimParam::VERTICALDIRFLOAT, fall);

    const float carried = c.baseHorizontalMotion + c.blackHoleX + InheritedMotion().x + WindFactor() * c.windX;
    vx = vx * (flying ? kAirDamping : kGroundDamping) + carried;
    vy = fall + c.blackholeY + WindFactor() * c.windY;

    const bool agonyRule = rules.PostDeathBehavior() == Modifiers::PostDeathBehaviors::Agony;
    // Agony leaves before the freeze is tested below, so HopInAgony tests it for itself.
    if (agonyRule && c.agonyStarted && !c.wantsToRetry) {
        HopInAgony(carried);
        c.SetJetpackEmitting(false);
        return;
    }
    if (c.deathFrozen) {
        vx = vy = 0;
        return;
    }

    const bool leftByAGhost = rules.PostDeathBehavior() == Modifiers::PostDeathBehaviors::Ghost && c.isExtraCorpse;
    // Without a jetpack the next step can already go to HopInAgony. With one, the end of the
    // spiral below starts the agony.
    if (agonyRule && !c.HasJetpack()) c.agonyStarted = true;
    if (!c.HasJetpack() || c.diedInPit || leftByAGhost) {
        c.SetJetpackEmitting(false);
    } else if (FlyInSpiral(
                   {rules.jetpackDeathSpiralTime, rules.jetpackDeathSpiralNoise, rules.jetpackDeathSpiralCenterAccel,
                    rules.jetpackDeathSpiralRps, rules.jetpackDeathSpiralUpAccel, rules.jetPackDeathSpiralDecay},
                   c.deathTimer)) {
        c.boringDeathTimer = 0;
    } else if (agonyRule && !std::exchange(c.agonyStarted, true)) {
        // The exchange sets the flag while testing it, so later steps do not send the command
        // again.
        c.cmdAgonize();
    }
}

void MovementStep::HopInAgony(float carried) {
    const auto body = c.deadCollider->GetComponent<CheckCollidingPlayer>();
    if (c.deathFrozen || (body->touchedHazard && body->hazardType == "Drowning_In_Lava")) {
        vx = vy = 0;
        return;
    }
    CountDown(c.agonyJumpDelayTimer);
    const float sideways = c.deathLimpForce.x * (c.sprint ? 1 : 0.5f);
    const int direction = c.left > 0.4f ? -1 : c.right > 0.4f ? 1 : 0;
    if (!c.onGround) {
        vx += static_cast<float>(direction) * sideways * rules.CharacterSizeSpeedMultiplier() * kDt;
        return;
    }

    // On the ground the body keeps no speed of its own and just goes along with what carries it.
    vx = carried;
    c.loGravity = true;
    if (!c.jumpDown || c.agonyJumpDelayTimer > 0 || Character::RunTimerHit()) return;

    // The impulse acts on the physics body, so this step's velocity is written there first and the
    // result read back; otherwise vx and vy would lack the hop.
    WriteVelocity();
    c.AddImpulse({sideways * (c.right - c.left), c.deathLimpForce.y}, 0, false);
    vx = c.chrRigidBody->Velocity().x;
    vy = c.chrRigidBody->Velocity().y;

    c.agonyJumpDelayTimer = kAgonyHopDelay;
    // A player who keeps hopping holds off the afterlife, since AwaitSettling starts counting
    // again.
    c.deathTimer = c.boringDeathTimer = 0;
    c.AudioEvent("_Agony_Jump");
    c.SpawnJumpCloud(false);
    if (direction != 0) c.facing = direction;
    FlipSprite(c.facing);
    c.cmdAgonize();
}

}  // namespace tarnwick
