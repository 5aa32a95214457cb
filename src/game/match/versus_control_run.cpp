// The run of a round, from the start line until everybody has finished or died.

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
#include "game/match/score_keeper.h"
#include "game/match/suicide_note.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/rules/room_rules.h"
#include "game/startup/procedure_continue.h"

namespace tarnwick {
namespace {

// In seconds of unscaled time.
constexpr float kLongestWaitForCharacters = 10;
// From this size mode on, LineUpAtStart may use the wider spacing and GiveStartInvincibility
// protects the runners even without collisions.
constexpr int kFirstLargeSizeMode = 3;

bool AgonyIsOn() { return Modifiers::Instance().PostDeathBehavior() == Modifiers::PostDeathBehaviors::Agony; }

/// In agony the dead hop on, and may yet reach the goal.
bool HasDiedForGood(const Character& character) { return character.dead && !(AgonyIsOn() && character.agonyTimer > 0); }

// Ghosts stay in view. In agony so do the dead who still move, until they settle or have fallen
// into a pit.
bool IsWorthFollowingDead(const Character& character) {
    return character.isGhost || (AgonyIsOn() && !character.IsDeadAndSettled() && !character.IsDeadAndDiedInPit());
}

}  // namespace

// The start line

void VersusControl::ToPlayMode() {
    // By turns, EndTurn calls this again for each new runner while the phase is already PLAY, and
    // the sound is then left out.
    if (Phase != GamePhase::PLAY) PlaySound("Plateform_Phase");
    GameControl::ToPlayMode();

    // Switched on while the characters are placed and handed to the camera, and off again once its
    // targets are set.
    MainCamera->ForceShowAllPlayer(true);
    if (!IsHotSeat()) {
        LineUpAtStart();
    } else if (const auto runner = HeadOfQueue()) {
        for (const auto& player : Players()) {
            // The others are disabled first, so that PrepareTurn enables the one runner alone. By
            // turns every player must have a character, as none is tested for null here.
            if (player != runner) player->CharacterInstance->Disable(true);
        }
        PrepareTurn(*runner);
    }
    MainCamera->ForceShowAllPlayer(false);

    winOrder.clear();
    // Sends DoPlayMode back to the ready message, for a new round as well as for the next runner's
    // turn.
    runStarted = false;
    readyTimer = 0;
    AgonyTimerLimitTriggered = false;
    AgonyFinalCountDownStarted = false;
    PlaySound("UI_InGame_Ready");
    WaitForCharactersToClear();
}

void VersusControl::LineUpAtStart() {
    const Modifiers& mods = Modifiers::Instance();
    // Large characters that collide would push each other off the usual places, so they get
    // positions worked out for their number and start crouched.
    const bool tooLargeForTheLine = mods.PlayerPlayerCollisions() && mods.CharacterSizeMode >= kFirstLargeSizeMode;
    const std::string& slots = RandomStartPositionString;
    const PlayerList players = Players();
    for (const auto& player : players) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character) continue;
        // Undoes the digits of ShuffleStartPosition: with "312", turn order 0 gets slot 2, order 1
        // slot 0 and order 2 slot 1. A player beyond the end of the string uses the turn order
        // itself.
        const int slot = player->TurnOrder < Count(slots) ? slots[player->TurnOrder] - '1' : player->TurnOrder;
        // Runs from 0 to 1 along the line: of three players, slot 1 stands at 0.5. The floor of 1
        // avoids a division by zero when there is a single player.
        const float along = static_cast<float>(slot) / static_cast<float>(std::max(Count(players) - 1, 1));

        character->Enable(true);
        // Holds the character at the line until ReleaseRunner clears it.
        character->Waiting = true;
        LevelLayout->SpawnCharacter(*character, tooLargeForTheLine
                                                    ? LevelLayout->GetLargeCharacterSpawnPosition(slot, Count(players))
                                                    : LevelLayout->GetSpawnPosition(along));
        if (tooLargeForTheLine) character->forceCrouchCommand();
        Puff(*character);
        MainCamera->AddTarget(*character);
    }
}

void VersusControl::PrepareTurn(GamePlayer& runner) {
    Character& character = *runner.CharacterInstance;
    character.Enable(true);
    character.Waiting = true;
    // By turns there is one runner at a time, so each starts from the same end of the line.
    character.PositionCharacter(LevelLayout->GetSpawnPosition(0), false);
    for (const auto& player : Players()) ArrangeSpectator(*player, player == &runner);
    MainCamera->AddTarget(character);
    // Shows the runner where the goals are before the start; StartRun takes them out of view
    // again.
    FrameFlags(true);
}

void VersusControl::FrameFlags(bool shown) {
    const auto frame = [this, shown](GameObject& flag) {
        if (shown) {
            MainCamera->AddTarget(flag);
        } else {
            MainCamera->RemoveTarget(flag);
        }
    };
    if (LevelLayout->Goal) frame(*LevelLayout->Goal);
    for (const auto& block : LevelLayout->goalBlocks) {
        if (block) frame(block->SceneObject());
    }
}

// Shows either the character or its spectator image, with the outfit moved to whichever is
// visible. The runner and those who died get no image; the others watch from the start, or from
// the goal once they have won.
void VersusControl::ArrangeSpectator(const GamePlayer& player, bool isRunner) const {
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

    const Level& level = *LevelLayout;
    const bool hasWon = image.GetState() == VICTORY;
    const auto& spots = hasWon ? VictorySpotsOf(character) : level.SpectatorStart;
    // Also guards the remainder below, which must not divide by zero. The image is then shown
    // wherever it already stands.
    if (spots.empty()) return;
    const Level::Marker stand = hasWon ? level.SpectatorGoalParent : level.SpectatorStartParent;
    // Without a stand for spectators, the goal or the start point itself becomes the parent.
    image.SceneObject().SetParent(stand ? stand : hasWon ? level.Goal : level.StartPoint);
    // More players than spots share them in rotation: with 4 spots, turn order 5 takes spot 1.
    image.SceneObject().SetPosition(spots[player.TurnOrder % spots.size()]->Position() -
                                    Vec3(0, spectatorVerticalOffset, 0));
}

const std::vector<Ref<GameObject>>& VersusControl::VictorySpotsOf(const Character& character) const {
    // Winners stand at the goal block they reached last, or at the level's general spots if that
    // block is not found.
    const auto block = LevelLayout->GetGoalBlockByID(character.LastFlagID);
    return block ? block->SpectatorPositions : LevelLayout->SpectatorGoal;
}

void VersusControl::WaitForCharactersToClear() {
    // By turns nobody is waited for. The flag is set before the routine starts, so that DoPlayMode
    // does not look at the runners too early.
    waitingForCharacters = !IsHotSeat();
    if (waitingForCharacters) StartRoutine(waitForCharacters());
}

Routine VersusControl::waitForCharacters() {
    const auto showsLastRun = [this](const Ref<GamePlayer>& player) {
        const Ref<Character> character = player ? player->CharacterInstance : nullptr;
        // The host's placeholder is killed as soon as it is back.
        if (!character || character->AnimalType == Animals::HOST_USE) return false;
        // Success or death left from the last run. If TrackRunners saw these marks, it would take
        // the new run for finished and score it. Sudden death does not wait for them to clear.
        return Phase != GamePhase::SUDDENDEATH && (character->success || character->dead);
    };
    float forceWaitOver = kLongestWaitForCharacters;
    for (bool allReady = false; !allReady && forceWaitOver > 0;) {
        // Uses unscaled time, so the wait ends after about ten seconds even if the game is slowed
        // down.
        forceWaitOver -= Time::UnscaledDelta();
        allReady = std::none_of(PlayerQueue.begin(), PlayerQueue.end(), showsLastRun);
        co_await NextFrame();
    }
    if (forceWaitOver < 0) Log::Info("Force wait over was required. Something weird happened.");
    Log::Info("Done waiting for characters");
    // From here on TrackRunners may judge the run, whether the characters cleared or the time ran
    // out.
    waitingForCharacters = false;
}

// Ready, go

void VersusControl::DoPlayMode() {
    if (ProcedureContinue::data) return;
    // Counted before the start as well, but ShowReady sets it back to 0 each frame, so the clock
    // begins with the run.
    runTime += Time::UnscaledDelta();
    if (!runStarted) {
        // By turns the next runner has to press accept, which leaves time to hand over the
        // controls; otherwise the ready time decides.
        if (IsHotSeat() ? acceptDown : readyTimer > WaitTime) {
            StartRun();
        } else {
            ShowReady();
        }
    }

    if (HasAuthority() && AgonyIsOn()) CheckAgonyTimeLimit();
    if (digitalClockInstance->Visible()) digitalClockInstance->ShowSecondsAsTime(runTime);
    if (IsHotSeat()) return RunTurn();
    // The order matters: while characters are awaited, TrackRunners is not called at all. Idle
    // players are checked during that wait and during the run, but not during the closing dance.
    if ((waitingForCharacters || TrackRunners()) && IsOnline()) CheckIdlePlayers();
}

void VersusControl::ShowReady() {
    readyTimer += Time::UnscaledDelta();
    readyMessageInstance->Show();
    for (const auto& player : Players()) {
        // Set every frame, so a character that turns up late is held at the line too.
        if (player->CharacterInstance) player->CharacterInstance->Waiting = true;
    }
    if (IsHotSeat()) suicideNoteInstance->Pause();
    runTime = 0;
    digitalClockInstance->Reset();
}

void VersusControl::StartRun() {
    readyMessageInstance->Hide(false);
    if (IsHotSeat()) {
        if (const auto runner = HeadOfQueue()) runner->CharacterInstance->Waiting = false;
        FrameFlags(false);
        suicideNoteInstance->Unpause();
        suicideNoteInstance->Reset();
        GameEventManager::SendEvent(LevelResetEvent());
    } else {
        for (const auto& player : Players()) ReleaseRunner(*player);
    }
    GiveGoSignal();

    const int limit = RoomRules::Instance().RunTimerLimit;
    // A rule of 0 means no fixed limit, and the limit for the last rounds is used instead.
    runTimer->OnStartRun(limit == 0 ? lastRounds.lastRoundsTimeLimit : static_cast<float>(limit), false);
}

void VersusControl::ReleaseRunner(GamePlayer& player) {
    const Ref<Character> character = player.CharacterInstance;
    if (!character) return;
    // Every character is followed by the camera, but only local ones are released below; the rest
    // are left to their own machines.
    MainCamera->AddTarget(*character);
    if (!player.IsLocalPlayer()) return;
    character->Waiting = false;
    character->Enable(true);
    GiveStartInvincibility(*character);
    // The run can start while the game is paused, and a character released then has to be paused
    // at once.
    if (character->HasAuthority() && (paused || softPaused)) character->Pause(softPaused);
}

void VersusControl::GiveStartInvincibility(Character& character) {
    const Modifiers& mods = Modifiers::Instance();
    // Runners start close together, so colliding or large ones get a short time in which they
    // cannot be harmed.
    if (mods.PlayerPlayerCollisions() || mods.CharacterSizeMode >= kFirstLargeSizeMode) {
        character.StartInvincibleTimer(mods.PlayerCollisionsStartInvincibilityTime);
    }
}

void VersusControl::GiveGoSignal() {
    lastTurnMessageInstance->Hide(false);
    ActivateBlocks();
    PlaySound("UI_InGame_Go");
    // Ends the ready stage in DoPlayMode and lets CheckAgonyTimeLimit begin its watch.
    runStarted = true;
}

// Everybody at once

bool VersusControl::TrackRunners() {
    int stillRunning = 0;
    for (const auto& player : Players()) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character) {
            Log::Warning(
                "Null character found - make sure DoPlayMode doesn't run after player objects have been destroyed.");
            // Counted as running, so the round cannot end with a character missing. The code after
            // the count relies on this and uses each CharacterInstance without a test.
            ++stillRunning;
        } else if (character->success) {
            OnFinisherSeen(*player);
        } else {
            if (character->dead && !IsWorthFollowingDead(*character)) StopFollowing(*character);
            // One who hops on in agony may still score and therefore keeps the round open.
            if (!HasDiedForGood(*character)) ++stillRunning;
        }
    }

    if (stillRunning > 0) {
        // While others run, this times how long the camera stays on the goal after a finisher;
        // then the goals are dropped from view.
        danceTimer = std::max(danceTimer - Time::UnscaledDelta(), 0.0f);
        if (danceTimer > 0) return true;
        if (LevelLayout->Goal) MainCamera->RemoveTarget(*LevelLayout->Goal);
        for (const auto& block : LevelLayout->goalBlocks) {
            if (block) MainCamera->RemoveTarget(block->SceneObject());
        }
        return true;
    }

    // The timer is at 0 here when no finisher's dance is under way, for instance when the last
    // runner has died. The winners' goals are then brought into view before Dance starts the
    // timer.
    if (danceTimer == 0) {
        for (const auto& player : Players()) {
            const Character& character = *player->CharacterInstance;
            if (const auto goal = character.success ? GoalOf(character) : nullptr) MainCamera->AddTarget(*goal);
        }
    }
    if (!Dance()) return false;

    // The host alone gives out the points, but every machine announces the end of the round.
    if (HasAuthority()) ScoreRound();
    GameEventManager::SendEvent(
        RoundCompleteEvent(DescribeRound().IsNormal() || ScoreKeeper::Instance().AreThereCoinPoints()));
    return true;
}

void VersusControl::OnFinisherSeen(GamePlayer& player) {
    // Called each frame for each finisher, so a player is added once, in the order seen, and the
    // list stops at four.
    if (winOrder.size() < 4) AddUnique(winOrder, player);
    Character& character = *player.CharacterInstance;
    // Having left the camera's targets marks a finisher as dealt with. Without this test the dance
    // would start afresh every frame and the round would not end.
    if (!MainCamera->HasTarget(character)) return;

    danceTimer = DanceTime;
    StopFollowing(character);
    const auto goal = GoalOf(character);
    if (goal && (!ZoomCamera::LocalOnly() || character.HasAuthority())) MainCamera->AddTarget(*goal);
}

Ref<GameObject> VersusControl::GoalOf(const Character& character) const {
    const auto block = LevelLayout->GetGoalBlockByID(character.LastFlagID);
    // Null if the level has no Goal either, which is why callers test the result.
    return block ? Ref<GameObject>(block->SceneObject()) : LevelLayout->Goal;
}

void VersusControl::StopFollowing(Character& character) {
    MainCamera->RemoveTarget(character);
    ShowAllUnlessFollowing();
}

void VersusControl::ShowAllUnlessFollowing() {
    if (!MainCamera->AnyPlayersTracked()) MainCamera->ForceShowAllPlayer(true);
}

// Called every frame until it returns true. The first call at 0 starts the timer, later ones run
// it down, and the call that reaches 0 reports the end. If a finisher's dance is already under
// way, only the rest of it is waited for.
bool VersusControl::Dance() {
    if (danceTimer == 0) {
        danceTimer = DanceTime;
        return false;
    }
    danceTimer = std::max(danceTimer - Time::UnscaledDelta(), 0.0f);
    return danceTimer == 0;
}

// By turns

void VersusControl::RunTurn() {
    const Ref<GamePlayer> runner = HeadOfQueue();
    const Ref<Character> character = runner ? runner->CharacterInstance : nullptr;
    if (!character || (!character->success && !character->dead)) return;

    runTimer->OnEndRun();
    if (character->dead) character->SpectatorImage->SetState(Spectator::SpectatorState::DEAD);
    if (character->success) {
        // The timer is still at 0 on the first frame after the finish, so the state is set once,
        // before Dance starts it.
        if (danceTimer == 0) character->SpectatorImage->SetState(Spectator::SpectatorState::VICTORY);
        // A runner who died has no dance, and the turn ends in the same frame.
        if (!Dance()) return;
    }
    EndTurn();
}

void VersusControl::EndTurn() {
    const GamePlayer& runner = *HeadOfQueue();
    // The next runner must be at the head before ToPlayMode, which prepares whoever it finds
    // there. The player who has just run is kept by reference for the steps below.
    RotateQueue();
    // The round is scored after the run of the player whose TurnOrder matches LastToBuild; after
    // any other run, the next player gets a turn.
    if (runner.TurnOrder != place.LastToBuild()) {
        runner.CharacterInstance->Disable(true);
        MainCamera->RemoveTarget(*runner.CharacterInstance);
        return ToPlayMode();
    }

    ScoreRound();
    for (const auto& player : Players()) {
        // Passing true for everybody hides all the images and gives the outfits back to the
        // characters.
        ArrangeSpectator(*player, true);
        // Clears DEAD and VICTORY, which ArrangeSpectator would otherwise still act on in the next
        // round.
        player->CharacterInstance->SpectatorImage->SetState(Spectator::SpectatorState::IDLE);
    }
}

// Limits on a run

void VersusControl::CheckIdlePlayers() {
    for (const auto& player : Players()) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character || !player->IsLocalPlayer()) continue;
        const bool isPlaceholder = character->AnimalType == Animals::HOST_USE;
        if (!HasAuthority()) {
            // The exchange comes last, so WasKicked is set only for a player who is over the
            // limit, and the request to the host is sent once.
            if (isPlaceholder || !character->idleWatch.ExceededLimit() || std::exchange(player->WasKicked, true))
                continue;
            character->CmdIShouldBeKicked(KickReasons::AFK);
        } else if (character->dying || character->dead) {
            continue;
        } else if (isPlaceholder) {
            Log::Info("The host's own player is put out of the round");
            character->KillCharacter("Host Auto-Kill", false, 0, true);
        } else if (character->idleWatch.ExceededLimit()) {
            // The host's own idle player is not kicked but killed, so the round can end while the
            // host stays in the match.
            character->KillCharacter("AFK Auto-Kill", false, 0, false);
        }
    }
}

// The dead may hop for ever, so a round in which only they are left gets a timer.
void VersusControl::CheckAgonyTimeLimit() {
    const Modifiers& mods = Modifiers::Instance();
    const auto limit = static_cast<float>(mods.agonyTimeLimit);
    const bool untimed = RoomRules::Instance().RunTimerLimit == 0 && runTimer->TimeLeft() <= 0;
    // Looks for the state afresh each frame until it is found. A run whose own timer ends within
    // the limit needs no other, and a limit below 1 turns the feature off.
    if (runStarted && (untimed || runTimer->TimeLeft() > limit) && limit >= 1 && !AgonyTimerLimitTriggered) {
        int done = 0;
        int running = 0;
        for (const auto& player : Players()) {
            const Ref<Character> character = player->CharacterInstance;
            if (!character) continue;
            if (character->success) {
                ++done;
            } else if (!(character->dead || character->dying) || player->lives >= 1) {
                ++running;
            } else if ((character->IsDeadAndSettled() && character->agonyTimer == 0) ||
                       character->IsDeadAndDiedInPit()) {
                // The dead who still hop are counted neither here nor as running.
                ++done;
            }
        }
        // True when nobody runs and the players not done are all hopping: with four players, of
        // whom two finished, one lies still and one hops, done is 3 and running 0.
        AgonyTimerLimitTriggered = running == 0 && done > 0 && done < Count(Players());
        // Refilled on every pass until the trigger, so the hidden wait starts from that moment.
        // Only when it is over does the visible timer start, with the full limit.
        AgonyTimeLimitTimer = static_cast<float>(mods.agonyTimeLimitInvisible);
    }

    if (!AgonyTimerLimitTriggered || AgonyFinalCountDownStarted) return;
    AgonyTimeLimitTimer -= Time::Delta();
    if (AgonyTimeLimitTimer >= 0) return;
    AgonyFinalCountDownStarted = true;
    Log::Warning("Starting Dead Hop Run Limit");
    OnTriggerAgonyRunTimer(limit);
    RpcTriggerAgonyRunTimer(limit);
}

void VersusControl::OnTriggerAgonyRunTimer(float time) { runTimer->OnStartRun(time, true); }

void VersusControl::OnRunTimerLimitReached() {
    // Each machine has its own run timer, but only the host's counts; the others act when its
    // message reaches OnRunTimerHit.
    if (HasAuthority()) RpcRunTimerHit();
}

void VersusControl::OnRunTimerHit() {
    for (const auto& player : Players()) {
        if (player->CharacterInstance) player->CharacterInstance->OnRunTimerHit();
    }
}

}  // namespace tarnwick
