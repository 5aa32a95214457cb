/*
 * Kills characters and works out what a death entails. KillCharacter asks CanBeKilled and then
 * runs SetupDeath, which picks sound, push and collider on whichever machine runs it; past its
 * authority check the owner alone counts the death in the save, claims the point and relays it.
 * SetupDeathOnCopy repeats the visible part on a copy, after waiting as long as the shown position
 * lags. The deathTimer started here feeds IsDeadAndSettled, and diedInPit and backDownOnEnable
 * steer giving up afterwards.
 */
#include "engine/core/time.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/character/check_colliding_player.h"
#include "game/character/point_claims.h"
#include "game/core/events/character_events.h"
#include "game/core/match_in_play.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

struct DeathCause {
    std::string_view name;
    const char* goesWith;
};

constexpr DeathCause kPitSounds[] = {
    {"Falling", "_Falling_To_Death"}, {"Drowning", "_Drown_To_Death"}, {"Drowning_In_Lava", "_Drown_In_Lava"}};

constexpr DeathCause kTrapStatistics[] = {
    {"SpikeBall", "DeathsBySpikeBall"},
    {"BarbedWire", "DeathsByBarbedWire"},
    {"Crossbow", "DeathsByArrow"},
    {"TennisBallLauncher", "DeathsByTennisBall"},
    {"SpinningDeath", "DeathsBySpinningSaw"},
    {"LinearSaw", "DeathsByLinearSaw"},
    {"FloatingPlatform", "DeathsByPropeller"},
    {"FlippingBlock", "DeathsByFlippingBlock"},
    {"Blackhole", "DeathsByBlackHole"},
    {"HockeyShooter", "DeathsByHockeyPuck"},
    {"PunchingPlant", "DeathsByPunchingPlant"},
    {"PressureTriggerSpikes", "DeathsByPressureTriggerSpikes"},
    {"WreckingBall", "DeathsByWreckingBall"},
};

/// Null when the cause is not in the table.
const char* EntryFor(const auto& table, std::string_view cause) {
    for (const DeathCause& entry : table) {
        if (entry.name == cause) return entry.goesWith;
    }
    return nullptr;
}

Ref<SaveFileData> SaveOf(const Character& character) {
    return StatTracker::Instance().GetSaveFileDataForLocalPlayer(character.localNumber, true);
}

}  // namespace

// A zombie may be killed although dead is still set for it. Force overrides invincibility alone:
// success, a death under way and missing authority still refuse.
bool Character::CanBeKilled(bool force) const {
    const bool alive = !dying && (!dead || isZombie);
    return alive && !success && !succeeding && (force || !Invincible()) && HasAuthority();
}

void Character::KillCharacter(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber, bool force) {
    if (CanBeKilled(force)) SetupDeath(cause, deathFreezeOn, causedByPlayerNumber);
}

void Character::SetupDeath(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber) {
    const char* pitSound = EntryFor(kPitSounds, cause);
    lastDeath = cause;
    diedInPit = pitSound != nullptr;
    deathTimer = diedInPit ? fallingDeathSpeedUpAmount : 0;

    // Noted now: by the time a frozen body is thrown, its sensors have long been off.
    deathHazardPoint = XY((lowerBodyCollider->touchedHazard ? lowerBodyCollider : upperBodyCollider)->hazardPoint);
    // With no hazard touched, the point goes one unit below the character, so the push leads
    // straight up: at (3, 5) it is (3, 4), and away is (0, 1).
    if (!lowerBodyCollider->touchedHazard && !upperBodyCollider->touchedHazard)
        deathHazardPoint = SceneObject().Position2D() - Vec2(0, 1);

    if (diedInPit) {
        AudioEvent(pitSound, nullptr, cause == "Drowning_In_Lava");
    } else {
        const Vec2 away = SceneObject().Position2D() - deathHazardPoint;
        // The downward part is cut off, so a hazard overhead does not drive the body into the
        // floor: away (-3, -4) becomes (-3, 0) and the push (-1, 0).
        const Vec2 push = Normalized(Vec2(away.x, std::max(away.y, 0.0f)));
        if (!AffectedByImpulse())
            ApplyPhysicsModifier({PhysicsModifier::ModType::BaseMotion, deathforce, push, SceneObject()});
        if (cause != "UFO") AudioEvent("_Hurt");
    }
    StopLoopSounds();
    AnimatorTrigger(AnimParam::DEATHTRIGGER);
    idleWatch.Hide(false);

    // CharacterGiveUp::Step ignores the button while this is set, so a button still held at death
    // has to be released first. In a challenge the hold may go on towards a retry.
    if (suicide && RoomRules::Instance().gameMode != GameMode::CHALLENGE) backDownOnEnable = true;
    DeadColliderSwitch(true, true);
    loGravity = true;
    if (deathFreezeOn) {
        deathFrozen = true;
        // Saved before ClearVelocity wipes it.
        deathPauseVel = chrRigidBody->Velocity();
        ClearVelocity();
    }

    // A copy stops here; otherwise each machine would count the death, claim its point and relay
    // it again.
    if (!HasAuthority()) return;
    CountDeath(cause);
    if (causedByPlayerNumber != networkNumber) {
        ClaimPoint(PointBlockType::Trap, causedByPlayerNumber);
    }
    SetDying(true);
    cmdSetupDeath(cause, deathFreezeOn, causedByPlayerNumber);
    GameEventManager::SendEvent(
        PlayerKilledEvent(associatedGamePlayer ? associatedGamePlayer->localPlayer : nullptr, cause));
}

void Character::SetupDeathOnCopy(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber) {
    // The cause is captured by value because the reference may be gone when the wait ends.
    copyDelay.Later(Time::PreciseNow(), positionSmoother->delay, [=, this] {
        // A respawn that overtook the wait has the last word.
        if (dying || dead) SetupDeath(cause, deathFreezeOn, causedByPlayerNumber);
    });
}

void Character::CountDeath(const std::string& cause) {
    const auto save = SaveOf(*this);
    if (!save) return;
    // Relies on diedInPit, which SetupDeath has set by now. A Crossbow death adds to DeathsByTrap,
    // DeathsByArrow, the animal's CharacterDeaths and TotalDeaths; the achievement checks come
    // last so that they see the new counts.
    save->IncrementStat(diedInPit || cause == "World" ? "DeathsByHazard" : "DeathsByTrap");
    if (diedInPit) save->IncrementStat("DeathsByFalling");
    if (const char* statistic = EntryFor(kTrapStatistics, cause)) save->IncrementStat(statistic);
    save->IncrementStat("CharacterDeaths", static_cast<int>(animalType.Get()));
    save->IncrementStat("TotalDeaths");
    AchievementChecker::Instance().DeathAchievementChecks(*save);
}

void Character::SetLocalDeadCmdDeadAvoidRespawn() {
    cmdSetDead(true);
    locallyDead = true;
}

bool Character::IsDeadAndSettled() const {
    // Only the first way needs dead to be set; a body that does not settle is given up at either
    // of the other two limits.
    return (dead && deathTimer > minDeathDelay && deathSettleTimer > deathSettleTimeMax) ||
           deathTimer > maxDeathDelay || boringDeathTimer > boringDeathTimerLimit;
}

bool Character::RunTimerHit() {
    const auto match = MatchInPlay::Current();
    return match && match->RunClockTripped();
}

void Character::OnRunTimerHit() {
    // CharacterGiveUp::Step calls this on each step that finds the clock tripped, and this guard
    // keeps the death from being repeated.
    if (dying || dead || succeeding || success) return;
    KillCharacter("Run Timer", false, 0);
    SetLocalDeadCmdDeadAvoidRespawn();
}

void Character::OnHitLevelBottom() {
    if (!dying && !dead) {
        KillCharacter("Falling", false, 0);
    } else if (isGhost && dead && HasAuthority()) {
        afterlife.Decide();
    }
    // Also marks a body that died elsewhere and dropped afterwards: under the Ghost rule,
    // MayWhileDown then no longer expects it to rise.
    diedInPit = true;
}

void Character::AddDeathTimer(float time) {
    if (dying) deathTimer += time;
}

void Character::OnAgonize() {
    if (ZoomCamera::currentZoomCamera) ZoomCamera::currentZoomCamera->AddTarget(*this);
    agonyTimer = maxDeathDelay;
}

}  // namespace tarnwick
