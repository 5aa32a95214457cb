// The run of a round, from the start line until everybody has finished or died.

#include "game/match/versus_run.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/blocks/goal_block.h"
#include "game/blocks/level.h"
#include "game/character/art_matcher.h"
#include "game/character/character.h"
#include "game/character/onlooker.h"
#include "game/core/events/match_events.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/match/digital_clock.h"
#include "game/match/last_turn_message.h"
#include "game/match/ready_message.h"
#include "game/match/round_outcome.h"
#include "game/match/run_timer.h"
#include "game/match/suicide_note.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/party/score_keeper.h"
#include "game/rules/room_rules.h"
#include "game/startup/procedure_continue.h"

namespace tarnwick {
namespace {

constexpr float kLongestWaitForCharacters = 10;
constexpr int kFirstLargeSizeMode = 3;

bool AgonyIsOn() { return Modifiers::Instance().PostDeathBehavior() == Modifiers::PostDeathBehaviors::Agony; }

/// In agony the dead hop on, and may yet reach the goal.
bool HasDiedForGood(const Character& character) { return character.dead && !(AgonyIsOn() && character.agonyTimer > 0); }

bool IsWorthFollowingDead(const Character& character) {
    return character.isGhost || (AgonyIsOn() && !character.IsDeadAndSettled() && !character.IsDeadAndDiedInPit());
}

}  // namespace

// The start line

void VersusRun::Enter() {
    m.MainCamera->ForceShowAllPlayer(true);
    if (!VersusControl::IsHotSeat()) {
        LineUpAtStart();
    } else if (const auto runner = m.HeadOfQueue()) {
        for (const auto& player : m.Players()) {
            if (player != runner) player->CharacterInstance->Disable(true);
        }
        PrepareTurn(*runner);
    }
    m.MainCamera->ForceShowAllPlayer(false);

    finishers.clear();
    started = false;
    readyTimer = 0;
    agonyLimitTriggered = false;
    agonyCountDownStarted = false;
    m.PlaySound("UI_InGame_Ready");
    WaitForCharactersToClear();
}

void VersusRun::LineUpAtStart() {
    const Modifiers& mods = Modifiers::Instance();
    const bool tooLargeForTheLine = mods.PlayerPlayerCollisions() && mods.CharacterSizeMode >= kFirstLargeSizeMode;
    const std::string& slots = m.RandomStartPositionString;
    const PlayerList players = m.Players();
    Level& level = *m.LevelLayout;
    for (const auto& player : players) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character) continue;
        const int slot = player->TurnOrder < Count(slots) ? slots[player->TurnOrder] - '1' : player->TurnOrder;
        const float along = static_cast<float>(slot) / static_cast<float>(std::max(Count(players) - 1, 1));

        character->Enable(true);
        character->Waiting = true;
        level.SpawnCharacter(*character, tooLargeForTheLine ? level.GetLargeCharacterSpawnPosition(slot, Count(players))
                                                            : level.GetSpawnPosition(along));
        if (tooLargeForTheLine) character->forceCrouchCommand();
        VersusControl::Puff(*character);
        m.MainCamera->AddTarget(*character);
    }
}

void VersusRun::PrepareTurn(GamePlayer& runner) {
    Character& character = *runner.CharacterInstance;
    character.Enable(true);
    character.Waiting = true;
    character.PositionCharacter(m.LevelLayout->GetSpawnPosition(0), false);
    for (const auto& player : m.Players()) ArrangeSpectator(*player, player == &runner);
    m.MainCamera->AddTarget(character);
    FrameFlags(true);
}

void VersusRun::FrameFlags(bool shown) {
    const auto frame = [this, shown](GameObject& flag) {
        if (shown) {
            m.MainCamera->AddTarget(flag);
        } else {
            m.MainCamera->RemoveTarget(flag);
        }
    };
    if (m.LevelLayout->Goal) frame(*m.LevelLayout->Goal);
    for (const auto& block : m.LevelLayout->goalBlocks) {
        if (block) frame(block->SceneObject());
    }
}

void VersusRun::ArrangeSpectator(const GamePlayer& player, bool isRunner) const {
    using enum Spectator::SpectatorState;
    const Character& character = *player.CharacterInstance;
    Spectator& image = *character.SpectatorImage;
    if (isRunner || image.GetState() == DYING || image.GetState() == DEAD) {
        image.Hide();
        if (character.OutfitArt) character.OutfitArt->SwitchToCharacter();
        return;
    }
    image.Show();
    if (character.OutfitArt) character.OutfitArt->SwitchToSpectator();

    const Level& level = *m.LevelLayout;
    const bool hasWon = image.GetState() == VICTORY;
    const auto& spots = hasWon ? VictorySpotsOf(character) : level.SpectatorStart;
    if (spots.empty()) return;
    const Level::Marker stand = hasWon ? level.SpectatorGoalParent : level.SpectatorStartParent;
    image.SceneObject().SetParent(stand ? stand : hasWon ? level.Goal : level.StartPoint);
    image.SceneObject().SetPosition(spots[player.TurnOrder % spots.size()]->Position() -
                                    Vec3(0, m.spectatorVerticalOffset, 0));
}

const std::vector<Ref<GameObject>>& VersusRun::VictorySpotsOf(const Character& character) const {
    const auto block = m.LevelLayout->GetGoalBlockByID(character.LastFlagID);
    return block ? block->SpectatorPositions : m.LevelLayout->SpectatorGoal;
}

void VersusRun::WaitForCharactersToClear() {
    m.waitingForCharacters = !VersusControl::IsHotSeat();
    if (m.waitingForCharacters) m.StartRoutine(WaitForCharacters());
}

Routine VersusRun::WaitForCharacters() {
    const auto showsLastRun = [this](const Ref<GamePlayer>& player) {
        const Ref<Character> character = player ? player->CharacterInstance : nullptr;
        // The host's placeholder is killed as soon as it is back.
        if (!character || character->AnimalType == Animals::HOST_USE) return false;
        return m.phases.Now() != GamePhase::SUDDENDEATH && (character->success || character->dead);
    };
    float forceWaitOver = kLongestWaitForCharacters;
    for (bool allReady = false; !allReady && forceWaitOver > 0;) {
        forceWaitOver -= Time::UnscaledDelta();
        allReady = std::none_of(m.PlayerQueue.begin(), m.PlayerQueue.end(), showsLastRun);
        co_await NextFrame();
    }
    if (forceWaitOver < 0) Log::Info("Force wait over was required. Something weird happened.");
    Log::Info("Done waiting for characters");
    m.waitingForCharacters = false;
}

// Ready, go

void VersusRun::Step() {
    if (ProcedureContinue::data) return;
    CountClock();
    if (!started) {
        if (VersusControl::IsHotSeat() ? m.acceptDown : ReadyOver()) {
            StartRun();
        } else {
            ShowReady();
        }
    }

    if (m.HasAuthority() && AgonyIsOn()) CheckAgonyTimeLimit();
    if (m.digitalClockInstance->Visible()) m.digitalClockInstance->ShowSecondsAsTime(clock);
    if (VersusControl::IsHotSeat()) return RunTurn();
    if ((m.waitingForCharacters || TrackRunners()) && VersusControl::IsOnline()) CheckIdlePlayers();
}

bool VersusRun::ReadyOver() const { return readyTimer > m.WaitTime; }

void VersusRun::CountReady() { readyTimer += Time::UnscaledDelta(); }

void VersusRun::CountClock() { clock += Time::UnscaledDelta(); }

void VersusRun::SetFastest(GamePlayer& player) { finishers = {player}; }

Ref<GamePlayer> VersusRun::FirstFinisher() {
    RemoveAbsent(finishers);
    return finishers.empty() ? nullptr : finishers.front();
}

void VersusRun::ShowReady() {
    CountReady();
    m.readyMessageInstance->Show();
    for (const auto& player : m.Players()) {
        if (player->CharacterInstance) player->CharacterInstance->Waiting = true;
    }
    if (VersusControl::IsHotSeat()) m.suicideNoteInstance->Pause();
    clock = 0;
    m.digitalClockInstance->Reset();
}

void VersusRun::StartRun() {
    m.readyMessageInstance->Hide(false);
    if (VersusControl::IsHotSeat()) {
        if (const auto runner = m.HeadOfQueue()) runner->CharacterInstance->Waiting = false;
        FrameFlags(false);
        m.suicideNoteInstance->Unpause();
        m.suicideNoteInstance->Reset();
        GameEventManager::SendEvent(LevelResetEvent());
    } else {
        for (const auto& player : m.Players()) ReleaseRunner(*player);
    }
    GiveGoSignal();

    const int limit = RoomRules::Instance().RunTimerLimit;
    m.runTimer->OnStartRun(limit == 0 ? m.lastRounds.lastRoundsTimeLimit : static_cast<float>(limit), false);
}

void VersusRun::ReleaseRunner(GamePlayer& player) {
    const Ref<Character> character = player.CharacterInstance;
    if (!character) return;
    m.MainCamera->AddTarget(*character);
    if (!player.IsLocalPlayer()) return;
    character->Waiting = false;
    character->Enable(true);
    GiveStartInvincibility(*character);
    if (character->HasAuthority() && (m.paused || m.softPaused)) character->Pause(m.softPaused);
}

void VersusRun::GiveStartInvincibility(Character& character) {
    const Modifiers& mods = Modifiers::Instance();
    if (mods.PlayerPlayerCollisions() || mods.CharacterSizeMode >= kFirstLargeSizeMode) {
        character.StartInvincibleTimer(mods.PlayerCollisionsStartInvincibilityTime);
    }
}

void VersusRun::GiveGoSignal() {
    m.lastTurnMessageInstance->Hide(false);
    m.ActivateBlocks();
    m.PlaySound("UI_InGame_Go");
    started = true;
}

// Everybody at once

bool VersusRun::TrackRunners() {
    int stillRunning = 0;
    for (const auto& player : m.Players()) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character) {
            Log::Warning(
                "Null character found - make sure DoPlayMode doesn't run after player objects have been destroyed.");
            ++stillRunning;
        } else if (character->success) {
            OnFinisherSeen(*player);
        } else {
            if (character->dead && !IsWorthFollowingDead(*character)) StopFollowing(*character);
            if (!HasDiedForGood(*character)) ++stillRunning;
        }
    }

    if (stillRunning > 0) {
        m.danceTimer = std::max(m.danceTimer - Time::UnscaledDelta(), 0.0f);
        if (m.danceTimer > 0) return true;
        if (m.LevelLayout->Goal) m.MainCamera->RemoveTarget(*m.LevelLayout->Goal);
        for (const auto& block : m.LevelLayout->goalBlocks) {
            if (block) m.MainCamera->RemoveTarget(block->SceneObject());
        }
        return true;
    }

    if (m.danceTimer == 0) {
        for (const auto& player : m.Players()) {
            const Character& character = *player->CharacterInstance;
            if (const auto goal = character.success ? GoalOf(character) : nullptr) m.MainCamera->AddTarget(*goal);
        }
    }
    if (!Dance()) return false;

    if (m.HasAuthority()) m.scoring.ScoreRound();
    GameEventManager::SendEvent(
        RoundCompleteEvent(m.scoring.DescribeRound().IsNormal() || ScoreKeeper::Instance().AreThereCoinPoints()));
    return true;
}

void VersusRun::OnFinisherSeen(GamePlayer& player) {
    if (finishers.size() < 4) AddUnique(finishers, player);
    Character& character = *player.CharacterInstance;
    if (!m.MainCamera->HasTarget(character)) return;

    m.danceTimer = m.DanceTime;
    StopFollowing(character);
    const auto goal = GoalOf(character);
    if (goal && (!ZoomCamera::LocalOnly() || character.HasAuthority())) m.MainCamera->AddTarget(*goal);
}

Ref<GameObject> VersusRun::GoalOf(const Character& character) const {
    const auto block = m.LevelLayout->GetGoalBlockByID(character.LastFlagID);
    return block ? Ref<GameObject>(block->SceneObject()) : m.LevelLayout->Goal;
}

void VersusRun::StopFollowing(Character& character) {
    m.MainCamera->RemoveTarget(character);
    ShowAllUnlessFollowing();
}

void VersusRun::ShowAllUnlessFollowing() {
    if (!m.MainCamera->AnyPlayersTracked()) m.MainCamera->ForceShowAllPlayer(true);
}

bool VersusRun::Dance() {
    if (m.danceTimer == 0) {
        m.danceTimer = m.DanceTime;
        return false;
    }
    m.danceTimer = std::max(m.danceTimer - Time::UnscaledDelta(), 0.0f);
    return m.danceTimer == 0;
}

// By turns

void VersusRun::RunTurn() {
    const Ref<GamePlayer> runner = m.HeadOfQueue();
    const Ref<Character> character = runner ? runner->CharacterInstance : nullptr;
    if (!character || (!character->success && !character->dead)) return;

    m.runTimer->OnEndRun();
    if (character->dead) character->SpectatorImage->SetState(Spectator::SpectatorState::DEAD);
    if (character->success) {
        if (m.danceTimer == 0) character->SpectatorImage->SetState(Spectator::SpectatorState::VICTORY);
        if (!Dance()) return;
    }
    EndTurn();
}

void VersusRun::EndTurn() {
    const GamePlayer& runner = *m.HeadOfQueue();
    m.RotateQueue();
    if (runner.TurnOrder != m.place.LastToBuild()) {
        runner.CharacterInstance->Disable(true);
        m.MainCamera->RemoveTarget(*runner.CharacterInstance);
        return m.ToPlayMode();
    }

    m.scoring.ScoreRound();
    for (const auto& player : m.Players()) {
        ArrangeSpectator(*player, true);
        player->CharacterInstance->SpectatorImage->SetState(Spectator::SpectatorState::IDLE);
    }
}

// Limits on a run

void VersusRun::CheckIdlePlayers() {
    for (const auto& player : m.Players()) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character || !player->IsLocalPlayer()) continue;
        const bool isPlaceholder = character->AnimalType == Animals::HOST_USE;
        if (!m.HasAuthority()) {
            if (isPlaceholder || !character->idleWatch.ExceededLimit() || std::exchange(player->WasKicked, true))
                continue;
            character->CmdIShouldBeKicked(KickReasons::AFK);
        } else if (character->dying || character->dead) {
            continue;
        } else if (isPlaceholder) {
            Log::Info("The host's own player is put out of the round");
            character->KillCharacter("Host Auto-Kill", false, 0, true);
        } else if (character->idleWatch.ExceededLimit()) {
            character->KillCharacter("AFK Auto-Kill", false, 0, false);
        }
    }
}

// The dead may hop for ever, so a round in which only they are left gets a timer.
void VersusRun::CheckAgonyTimeLimit() {
    const Modifiers& mods = Modifiers::Instance();
    const auto limit = static_cast<float>(mods.agonyTimeLimit);
    const RunTimer& timer = *m.runTimer;
    const bool untimed = RoomRules::Instance().RunTimerLimit == 0 && timer.TimeLeft() <= 0;
    if (started && (untimed || timer.TimeLeft() > limit) && limit >= 1 && !agonyLimitTriggered) {
        int done = 0;
        int running = 0;
        for (const auto& player : m.Players()) {
            const Ref<Character> character = player->CharacterInstance;
            if (!character) continue;
            if (character->success) {
                ++done;
            } else if (!(character->dead || character->dying) || player->lives >= 1) {
                ++running;
            } else if ((character->IsDeadAndSettled() && character->agonyTimer == 0) ||
                       character->IsDeadAndDiedInPit()) {
                ++done;
            }
        }
        agonyLimitTriggered = running == 0 && done > 0 && done < Count(m.Players());
        agonyLimitTimer = static_cast<float>(mods.agonyTimeLimitInvisible);
    }

    if (!agonyLimitTriggered || agonyCountDownStarted) return;
    agonyLimitTimer -= Time::Delta();
    if (agonyLimitTimer >= 0) return;
    agonyCountDownStarted = true;
    Log::Warning("Starting Dead Hop Run Limit");
    OnTriggerAgonyRunTimer(limit);
    m.RpcTriggerAgonyRunTimer(limit);
}

void VersusRun::OnTriggerAgonyRunTimer(float time) { m.runTimer->OnStartRun(time, true); }

void VersusRun::OnRunTimerHit() {
    for (const auto& player : m.Players()) {
        if (player->CharacterInstance) player->CharacterInstance->OnRunTimerHit();
    }
}

}  // namespace tarnwick
