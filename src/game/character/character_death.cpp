#include "engine/core/time.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/rigidbody.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/blocks/smoke_pool.h"
#include "game/character/character.h"
#include "game/character/check_colliding_player.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/core/events/character_events.h"
#include "game/frame/modifiers.h"
#include "game/match/game_control.h"
#include "game/match/lives_display_controller.h"
#include "game/match/run_timer.h"
#include "game/match/score_keeper.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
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

GameMode CurrentMode() { return RoomRules::Instance().gameMode; }

bool IsVersusMode() { return CurrentMode() == GameMode::CREATIVE || CurrentMode() == GameMode::PARTY; }

Ref<GameControl> CurrentMatch() {
    return LobbyManager::Instance() ? LobbyManager::Instance()->CurrentGameController : nullptr;
}

Ref<LivesDisplayController> LivesDisplayFor(const Character& character) {
    if (!CurrentMatch() || !character.AssociatedGamePlayer || !IsVersusMode()) return nullptr;
    return CurrentMatch()->livesDisplayController;
}

/// Whether the rules let this player buy a respawn with a life, should the character be down.
bool HasRespawnInHand(const Character& character) {
    const RespawnMode mode = RoomRules::Instance().respawnMode;
    return IsVersusMode() && (mode == RespawnMode::RespawnsPerRound || mode == RespawnMode::RespawnsPerMatch) &&
           character.AssociatedGamePlayer && character.AssociatedGamePlayer->lives > 0 && !character.holdingRespawns;
}

bool RuleIs(Modifiers::PostDeathBehaviors behavior) { return Modifiers::Instance().PostDeathBehavior() == behavior; }

}  // namespace

bool Character::CanBeKilled(bool force) const {
    const bool alive = !dying && (!dead || isZombie);
    return alive && !success && !succeeding && (force || !Invincible()) && HasAuthority();
}

void Character::KillCharacter(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber, bool force) {
    if (CanBeKilled(force)) setupDeath(cause, deathFreezeOn, causedByPlayerNumber);
}

void Character::setupDeath(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber) {
    const char* pitSound = EntryFor(kPitSounds, cause);
    LastDeath = cause;
    diedInPit = pitSound != nullptr;
    deathTimer = diedInPit ? fallingDeathSpeedUpAmount : 0;

    // Noted now: by the time a frozen body is thrown, its sensors have long been off.
    deathHazardPoint = XY((LowerBodyCollider->Hazard ? LowerBodyCollider : UpperBodyCollider)->HazardPoint);
    if (!LowerBodyCollider->Hazard && !UpperBodyCollider->Hazard)
        deathHazardPoint = SceneObject().Position2D() - Vec2(0, 1);

    if (diedInPit) {
        audioEvent(pitSound, nullptr, cause == "Drowning_In_Lava");
    } else {
        const Vec2 away = SceneObject().Position2D() - deathHazardPoint;
        const Vec2 push = Normalized(Vec2(away.x, std::max(away.y, 0.0f)));
        if (!AffectedByImpulse())
            ApplyPhysicsModifier({PhysicsModifier::ModType::BaseMotion, DEATHFORCE, push, SceneObject()});
        if (cause != "UFO") audioEvent("_Hurt");
    }
    StopLoopSounds();
    AnimatorTrigger(AnimParam::DEATHTRIGGER);
    HideAFKWarning(false);

    if (suicide && CurrentMode() != GameMode::CHALLENGE) backDownOnEnable = true;
    DeadColliderSwitch(true, true);
    loGravity = true;
    if (deathFreezeOn) {
        deathFrozen = true;
        deathPauseVel = chrRigidBody->Velocity();
        ClearVelocity();
    }

    if (!HasAuthority()) return;
    CountDeath(cause);
    if (causedByPlayerNumber != networkNumber) {
        ScoreKeeper::Instance().AwardPoint({pointBlockType::trap, causedByPlayerNumber}, false);
    }
    SetDying(true);
    CmdSetupDeath(cause, deathFreezeOn, causedByPlayerNumber);
    GameEventManager::SendEvent(
        PlayerKilledEvent(AssociatedGamePlayer ? AssociatedGamePlayer->LocalPlayer : nullptr, cause));
}

void Character::SetupDeathOnCopy(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber) {
    copyDelay.Later(Time::PreciseNow(), positionSmoother->delay, [=, this] {
        // A respawn that overtook the wait has the last word.
        if (dying || dead) setupDeath(cause, deathFreezeOn, causedByPlayerNumber);
    });
}

void Character::CountDeath(const std::string& cause) {
    const auto save = SaveOf(*this);
    if (!save) return;
    save->IncrementStat(diedInPit || cause == "World" ? "DeathsByHazard" : "DeathsByTrap");
    if (diedInPit) save->IncrementStat("DeathsByFalling");
    if (const char* statistic = EntryFor(kTrapStatistics, cause)) save->IncrementStat(statistic);
    save->IncrementStat("CharacterDeaths", static_cast<int>(AnimalType.Get()));
    save->IncrementStat("TotalDeaths");
    AchievementChecker::Instance().Death_AchievementChecks(*save);
}

void Character::SetLocalDeadCmdDeadAvoidRespawn() {
    CmdSetDead(true);
    LocallyDead = true;
}

bool Character::IsDeadAndSettled() const {
    return (dead && deathTimer > minDeathDelay && deathSettleTimer > deathSettleTimeMax) ||
           deathTimer > maxDeathDelay || boringDeathTimer > boringDeathTimerLimit;
}

bool Character::RunTimerHit() {
    const auto versus = CurrentMatch().As<VersusControl>();
    return versus && versus->runTimer && versus->runTimer->clockTripped;
}

void Character::OnRunTimerHit() {
    if (dying || dead || succeeding || success) return;
    KillCharacter("Run Timer", false, 0);
    SetLocalDeadCmdDeadAvoidRespawn();
}

bool Character::CanAskToRespawn() const { return (dead || dying) && HasRespawnInHand(*this) && !RunTimerHit(); }

bool Character::MayGiveUpWhileDown() const {
    using Rule = Modifiers::PostDeathBehaviors;
    const bool aboutToRise = (RuleIs(Rule::Ghost) && !diedInPit) || (RuleIs(Rule::Zombie) && !zombieLocallyDead);
    if (IsVersusMode() && !isGhost && aboutToRise) return false;
    const bool walkingZombie = RuleIs(Rule::Zombie) && isZombie && !dead && !dying;
    return !IsVersusMode() || walkingZombie || CanAskToRespawn();
}

void Character::UpdateSuicidalState() {
    if (RunTimerHit()) OnRunTimerHit();
    const bool mayWhileDown = MayGiveUpWhileDown() && !wantsToRetryUsed;
    if (Waiting || ((dying || dead) && !mayWhileDown)) return;
    if (suicideDown || mayWhileDown) UpdateHoldBIndicator();

    const bool finished = succeeding && CurrentMode() != GameMode::FREEPLAY;
    if (!suicide || !AssociatedGamePlayer || backDownOnEnable || lockSuicide || finished) {
        suicideTimer = 0;
        setHoldBFillAmount(0);
        hideHoldBIndicator();
        return;
    }

    suicideTimer += Time::kStep / std::max(Time::Scale(), 0.01f);
    if (!holdBToGiveUpInstance->Visible) holdBToGiveUpInstance->Show();
    setHoldBFillAmount(suicideTimer / SuicideTime);
    if (suicideTimer <= SuicideTime) return;
    hideHoldBIndicator();
    GiveUp();
}

void Character::GiveUp() {
    if (CurrentMode() == GameMode::CHALLENGE && !wantsToRetryUsed) {
        wantsToRetryUsed = true;
        SendToHost(MsgPlayerWantsToRetry{networkNumber});
        return;
    }
    if (CurrentMode() == GameMode::FREEPLAY) {
        const float scale = Modifiers::Instance().CharacterRelativeScale() / 2;
        SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, SceneObject().Position(), scale);
        Disable(true);
        GameEventManager::SendEvent(FreePlayPlayerSwitchEvent(networkNumber, GamePhase::PLACE));
        CmdSwitchFreeMode();
        suicideTimer = 0;
        return;
    }

    if (CanAskToRespawn()) {
        SetupClientRespawn();
        CmdRespawn();
    } else if (dying && !isZombie) {
        return;
    } else if (CanBeKilled(false)) {
        if (const auto save = SaveOf(*this)) save->IncrementStat("DeathsBySuicide");
        setupDeath("Suicide", false, 0);
    }
    suicideTimer = 0;
    backDownOnEnable = true;
}

void Character::UpdateHoldBIndicator() {
    const bool down = dying || diedInPit || (isGhost && !isZombie);
    const bool respawns = down && HasRespawnInHand(*this);
    if (const auto lives = LivesDisplayFor(*this)) lives->SetCanRespawn(AssociatedGamePlayer->networkNumber, respawns);

    const char* term = "InGameText/Give Up";
    if (CurrentMode() == GameMode::FREEPLAY) {
        term = "InGameText/Build";
    } else if (CurrentMode() == GameMode::CHALLENGE) {
        term = "Scoreboard/Challenge/Retry";
    } else if (respawns) {
        term = "InGameText/Respawn";
    } else if (RuleIs(Modifiers::PostDeathBehaviors::Zombie) && dying && !isZombie) {
        term = "InGameText/Become Zombie";
    }
    holdBToGiveUpInstance->SetText(Translate(term));
}

void Character::setHoldBFillAmount(float fillAmount) {
    const auto lives = LivesDisplayFor(*this);
    if (lives && (dead || dying) && HasRespawnInHand(*this)) lives->SetRespawnButtonFill(networkNumber, fillAmount);
    holdBToGiveUpInstance->SetFillAmount(fillAmount);
}

void Character::hideHoldBIndicator() {
    if (const auto lives = LivesDisplayFor(*this)) lives->SetRespawnButtonFill(networkNumber, 0);
    holdBToGiveUpInstance->Hide();
}

}  // namespace tarnwick
