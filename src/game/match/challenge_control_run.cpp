// An attempt of a challenge: the rest before it, the hold at the start, the start, the clock, and how the run ends.

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/blocks/active_block.h"
#include "game/blocks/goal_block.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/character/smoke_pool.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/match/challenge_control.h"
#include "game/match/coin_status_display.h"
#include "game/match/count_down_start.h"
#include "game/match/digital_clock.h"
#include "game/match/player_status_display.h"
#include "game/match/ready_message.h"
#include "game/match/suicide_note.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player.h"
#include "game/party/challenge_scoreboard.h"
#include "game/services/billboard_manager.h"

namespace tarnwick {
namespace challenge_run {

// Both the pause and the dance below are measured in unscaled seconds, so slowing or stopping the
// game's own time does not stretch them.
constexpr float kPauseBetweenAttempts = 1;
constexpr float kCountdownStep = 0.5f;
// Room for the host's call to travel: a delay of up to half a second is hidden inside it, see
// SharedCountdown.
constexpr float kCountdownBuffer = 0.5f;
constexpr float kDanceWhenNobodyFinished = 0.1f;

/// The animals that stand for nobody: an empty seat, and the dedicated host's placeholder.
bool IsCounted(const GamePlayer& player) {
    return player.pickedAnimal != Animals::NONE && player.pickedAnimal != Animals::HostUse;
}

void Puff(const Character& character) {
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, character.SceneObject().Position(), 0.5f);
}

}  // namespace challenge_run

using namespace challenge_run;

// The rest between attempts

void ChallengeControl::ToPlaceMode() {
    GameControl::ToPlaceMode();
    statusDisplayInstance->HideAllSlots();
    coinDisplayInstance->Reset();
    for (const auto& player : Players()) {
        const Ref<Character> character = player->characterInstance;
        if (!character) continue;
        if (player->IsLocalPlayer()) character->Disable(true);
        mainCamera->RemoveTarget(*character);
        if (HasAuthority()) rpcSetSlotStatus(player->networkNumber, static_cast<int>(StatusSlot::SlotState::ALIVE));
    }
    // Runs on each machine that enters PLACE, so the count of attempts goes up without a message
    // from the host.
    ++roundNumber;
    dyingCharacters.clear();
    placeModeDelay = kPauseBetweenAttempts;
    mainCamera->unitBuffer = true;
    mainCamera->useDeadZone = false;
}

// Only the host times the rest and changes the phase. The timer is tested before it is lowered, so
// PLAY begins on the frame after it has reached 0 or less.
void ChallengeControl::DoPlaceMode() {
    if (!HasAuthority()) return;
    if (placeModeDelay > 0) {
        placeModeDelay -= Time::UnscaledDelta();
    } else {
        phases.GoTo(GamePhase::PLAY);
    }
}

// The start line

void ChallengeControl::ToPlayMode() {
    // Silent when the phase is already PLAY; the sound belongs to the change from another phase.
    if (phases.Now() != GamePhase::PLAY) PlaySound("Plateform_Phase");
    GameControl::ToPlayMode();

    mainCamera->ForceShowAllPlayer(true);
    const PlayerList players = Players();
    for (const auto& player : players) {
        const Ref<Character> character = player->characterInstance;
        if (!character) continue;
        character->Enable(true);
        character->waiting = true;
        // Where players can bump into each other they are spread along the start: turn order 1
        // among 4 players gives 0.25. Without collisions they all spawn at 0.
        const float along = Modifiers::Instance().PlayerPlayerCollisions()
                                ? static_cast<float>(player->turnOrder) / static_cast<float>(Count(players))
                                : 0;
        levelLayout->SpawnCharacter(*character, along);
        Puff(*character);
        // Being a camera target also marks a player whose end has not been recorded yet. TrackRun
        // and CountDeath test it, and StopFollowing takes it away, so without this a finish or a
        // death would go unrecorded.
        mainCamera->AddTarget(*character);
        if (HasAuthority()) rpcSetSlotStatus(player->networkNumber, static_cast<int>(StatusSlot::SlotState::ALIVE));
    }
    mainCamera->ForceShowAllPlayer(false);
    levelLayout->RemoveStartAndGoalsFromCameraTargets(*mainCamera);
    PlaySound("UI_InGame_Ready");

    // Set before the routine starts: while it holds, DoPlayMode neither accepts a press nor calls
    // TrackRun, so last attempt's goals and deaths cannot be taken for this one's.
    waitingForCharacters = true;
    runStarted = false;
    countdownSent = false;
    // EndRun needs both of these cleared. A danceTimer left below 0 would read as an end that has
    // already been handled.
    danceStarted = false;
    danceTimer = 0;
    dyingCharacters.clear();
    StartRoutine(WaitForCharacters());
    if (Modifiers::Instance().AppliedAndNonDefault()) {
        GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
    }
}

// Polls the queue once a frame until no counted player still shows success or death. A missing
// player or character is logged and taken as done, so it cannot hold up the start for the others.
// Death does not hold up the wait in SUDDENDEATH.
Routine ChallengeControl::WaitForCharacters() {
    const auto showsLastAttempt = [this](const Ref<GamePlayer>& player) {
        if (!player) {
            Log::Warning("waitForCharacters: Null player found in queue");
            return false;
        }
        const Ref<Character> character = player->characterInstance;
        if (!character) {
            Log::Warning("waitForCharacters: Null CharacterInstance for player {}", player->networkNumber.Get());
            return false;
        }
        // The dedicated host's placeholder is put away at every attempt's start, and never runs.
        if (!IsCounted(*player)) return false;
        return character->success || (character->dead && phases.Now() != GamePhase::SUDDENDEATH);
    };
    while (std::any_of(playerQueue.begin(), playerQueue.end(), showsLastAttempt)) co_await NextFrame();
    // One more frame passes, then the scoreboard is reset, and only then does the flag fall.
    // TrackRun is held off until that point, so it cannot write a result that the reset would
    // wipe.
    co_await NextFrame();
    scoreboardInstance->ResetRound();
    Log::Info("Done waiting for characters");
    waitingForCharacters = false;
}

// Called each frame of PLAY. Before the start it either takes the press or holds everybody at the
// line. The clock is drawn before TrackRun advances it, so it shows the time reached in the
// previous frame.
void ChallengeControl::DoPlayMode() {
    if (PostSetupStart() && !runStarted) {
        if (acceptDown && !paused && !(invBookInstance && invBookInstance->visible) && !waitingForCharacters &&
            !countingDown) {
            // A lone player starts the run on this machine. With more players the press only tells
            // the host, and the start comes back as OnTriggerStartCountdown.
            if (Count(Players()) == 1) {
                TriggerSinglePlayerStart();
            } else {
                SendToHost(MsgPlayerReadyToStart{});
            }
        } else {
            HoldAtStart();
        }
    }
    digitalClockInstance->ShowSecondsAsTime(runTime);
    if (!waitingForCharacters) TrackRun();
    // The phase is read again because TrackRun may just have sent the match to PLACE through
    // EndRun.
    if (HasAuthority() && phases.Now() == GamePhase::PLAY) CheckIdlePlayers();
}

// Repeated every frame until the run starts, also during the countdown, so characters cannot drift
// off the line and the clock and the recorded times are still empty when StartRun comes.
void ChallengeControl::HoldAtStart() {
    // The message asks for a press, so it waits until a press can start the run.
    if (!countingDown && !waitingForCharacters && !readyMessageInstance->Visible()) {
        // Without a board for the level, the player is told that the time stays on this machine.
        readyMessageInstance->Show(BillboardManager::CurrentMapId().empty());
    }
    const PlayerList players = Players();
    for (const auto& player : players) {
        const Ref<Character> character = player->characterInstance;
        if (!character) continue;
        character->waiting = true;
        scoreboardInstance->SetPlayerEndTime(player->networkNumber, 0);
        // Each machine places its own; the others' follow their owners.
        if (character->HasAuthority())
            levelLayout->SpawnCharacter(*character,
                                        static_cast<float>(player->turnOrder) / static_cast<float>(Count(players)));
    }
    // The retry message stays paused until StartRun resets and unpauses it.
    retryMessageInstance->Pause();
    runTime = 0;
    // RecordEnd keeps the first time it is given for a player, so an entry left over from the last
    // attempt would win over the new one.
    playerEndTimes.clear();
    playerDieTimes.clear();
    digitalClockInstance->Reset();
    digitalClockInstance->SetColor(colors::kWhite);
}

// Starting

void ChallengeControl::TriggerSinglePlayerStart() {
    // Set before the routine runs, so that a press in the next frame cannot launch a second start.
    countingDown = true;
    readyMessageInstance->canvasFadeTime = singlePlayerDelayTime;
    readyMessageInstance->Hide(false);
    StartRoutine(SinglePlayerStart());
}

// Alone, the run starts after a breath, or at once on a fresh jump: the press that readied must not count.
Routine ChallengeControl::SinglePlayerStart() {
    levelLayout->RemoveStartAndGoalsFromCameraTargets(*mainCamera);
    mainCamera->ZipToTarget(cameraResetSpeed, cameraResetZoomSpeed);

    // The player is found through the first lobby member. Each link may be null, and the log names
    // the first one that is missing.
    const auto members = LobbyManager::Instance()->GetLobbyPlayers();
    const Ref<LobbyPlayer> first = members.empty() ? nullptr : members.front();
    const Ref<Player> local = first ? first->localPlayer : nullptr;
    const Ref<GamePlayer> player = local ? local->assocGamePlayer : nullptr;
    const Ref<Character> character = player ? player->characterInstance : nullptr;
    if (!character) {
        Log::Error(!first   ? "Could not find first player"
                   : !local ? "Could not find LocalPlayer"
                            : "Local player has no character");
        // Without a character there is no jump to watch, so the run starts at once instead of
        // leaving the player at the line.
        countingDown = false;
        StartRun(true);
        co_return;
    }
    // A jump cuts the delay short only after the button has been seen up. Holding it from the
    // readying press waits out the full singlePlayerDelayTime; letting go and pressing again
    // starts the run in that frame.
    bool released = false;
    for (float timer = 0; timer < singlePlayerDelayTime; timer += Time::UnscaledDelta()) {
        // Tested again each frame, since the character may have gone while the routine was
        // suspended.
        if (!character) break;
        if (!character->jump) released = true;
        if (released && character->jumpDown) break;
        co_await NextFrame();
    }
    countingDown = false;
    StartRun(true);
}

void ChallengeControl::OnTriggerStartCountdown(int countdownTime) {
    // From here until the routine ends DoPlayMode ignores presses and keeps calling HoldAtStart.
    countingDown = true;
    readyMessageInstance->Hide(false);
    StartRoutine(SharedCountdown(countdownTime));
}

// Every machine counts down from the moment that the host's call left it, so they all say go together.
Routine ChallengeControl::SharedCountdown(int countdownTime) {
    // A machine 0.1 s from the host waits 0.4 s while the host waits 0.5 s, so both show the
    // countdown together. With a delay above 0.5 s the value is negative, the loop is skipped, and
    // that machine starts late by the excess.
    const float buffer = kCountdownBuffer - OneWayDelay();
    for (float waited = 0; waited < buffer; waited += Time::UnscaledDelta()) co_await NextFrame();
    countDownStartInstance->StartCountDown(countdownTime, CountdownDisplay::TimerMessage::STARTING, kCountdownStep);
    countDownStartInstance->Show();
    // Three steps last 1.5 s, so with the buffer the run begins about 2 s after the host's call.
    const float length = kCountdownStep * static_cast<float>(countdownTime);
    for (float waited = 0; waited < length; waited += Time::UnscaledDelta()) co_await NextFrame();
    countDownStartInstance->Hide(false);
    // Cleared before StartRun, which may refuse; a flag left standing would block every later
    // press.
    countingDown = false;
    StartRun(false);
}

void ChallengeControl::StartRun(bool singlePlayer) {
    // A start routine can finish after the match has left PLAY, or after the run has begun. Going
    // on would reset the level and the clock in the middle of something else.
    if (runStarted || phases.Now() != GamePhase::PLAY) return;
    digitalClockInstance->Show();
    statusDisplayInstance->FadeToAlpha(1);
    readyMessageInstance->Hide(false);
    for (const auto& player : Players()) {
        const Ref<Character> character = player->characterInstance;
        if (!character) continue;
        mainCamera->AddTarget(*character);
        // Everyone becomes a camera target, but only this machine's own players are released here;
        // the others are let go on the machines where they are local.
        if (!player->IsLocalPlayer()) continue;
        character->waiting = false;
        character->Enable(true);
        character->onGround = true;
        // One who holds jump through the start leaves the ground in the run's first frame.
        if (character->jump) character->ForceJump();
    }
    // A lone player's camera was already moved in SinglePlayerStart, before the delay.
    if (!singlePlayer) {
        levelLayout->RemoveStartAndGoalsFromCameraTargets(*mainCamera);
        mainCamera->ZipToTarget(cameraResetSpeed, cameraResetZoomSpeed);
    }
    GameEventManager::SendEvent(LevelResetEvent());
    Log::Info("Resetting Everything");
    ActivateBlocks();
    retryMessageInstance->Reset();
    retryMessageInstance->Unpause();
    PlaySound("UI_InGame_Go");
    // From the next frame on DoPlayMode stops calling HoldAtStart, and TrackRun begins to advance
    // the clock and look for the end.
    runStarted = true;
    runTime = 0;
    lastResync = 0;
}

// The clock

void ChallengeControl::AdvanceClock() {
    runTime += Time::UnscaledDelta();
    if (!HasAuthority() || !IsOnline()) return;
    lastResync += Time::UnscaledDelta();
    if (lastResync < hostResyncInterval) return;
    lastResync = 0;
    rpcResyncRunTime(runTime);
}

void ChallengeControl::OnResyncRunTime(float hostRunTime) {
    if (HasAuthority() || !runStarted) return;
    // The host's time was already old when it arrived: 12 s received over a delay of 0.05 s sets
    // 12.05 s. The clock may jump either way. Before the start the message is ignored, as
    // HoldAtStart keeps the clock at 0.
    runTime = hostRunTime + OneWayDelay();
}

// How the run goes

void ChallengeControl::TrackRun() {
    // The tallies are rebuilt from the characters' state every frame, not carried over. A player
    // who is dead in one frame and a ghost in the next may therefore leave the count again.
    const bool online = IsOnline();
    int win = 0;
    int die = 0;
    int dying = 0;
    int retries = 0;
    const PlayerList players = Players();
    for (const auto& player : players) {
        const Ref<Character> character = player->characterInstance;
        if (!character) {
            Log::Warning(
                "Null character found. Make sure DoPlayMode doesn't run after player objects have been destroyed");
            continue;
        }
        // Success is tested first, so a player who has reached the goal counts as a win even if
        // the character is also marked dead.
        if (character->success) {
            ++win;
            // True only the first time: StopFollowing removes the target, so the end time and the
            // slot message go out once for each attempt.
            if (mainCamera->HasTarget(*character)) {
                StopFollowing(*character);
                RecordEnd(*player, *character, true);
                if (HasAuthority()) {
                    rpcSetSlotStatus(player->networkNumber, static_cast<int>(StatusSlot::SlotState::SUCCESS));
                }
            }
        } else if (character->dead && IsCounted(*player)) {
            CountDeath(*player, *character, die);
        } else if (character->dying) {
            ++dying;
            TurnClockToFail();
        }
        // The list lets the host send DEAD once for each player and attempt, though dying may last
        // many frames. A player who asked for a retry is listed without the message.
        if (character->dying && !Contains(dyingCharacters, player->networkNumber.Get())) {
            if (HasAuthority() && !character->wantsToRetry) {
                rpcSetSlotStatus(player->networkNumber, static_cast<int>(StatusSlot::SlotState::DEAD));
            }
            dyingCharacters.push_back(player->networkNumber);
        }
        if (character->wantsToRetry) ++retries;
    }

    // The prompt appears while some of the dead have not asked yet: with two deaths and one
    // request it shows, with two requests it does not.
    if (retries < die && Count(players) >= 2 && !retryMessageInstance->Visible()) retryMessageInstance->Show();
    // Undoes TurnClockToFail once nobody is dead or dying, and lets a later death turn the clock
    // again.
    if (die == 0 && dying == 0 && runFailed) {
        digitalClockInstance->FadeToColor(colors::kWhite, 0.5f);
        runFailed = false;
    }
    if (!runStarted) return;
    // Online the dedicated host's placeholder is in the queue, and never finishes.
    const bool allDone = win + (online ? 1 : 0) + die >= Count(players);
    if (!allDone) {
        AdvanceClock();
        // Stops at 0 because EndRun reads a value below 0 as an end already handled.
        danceTimer = std::max(danceTimer - Time::UnscaledDelta(), 0.0f);
        return;
    }
    EndRun(win, die);
}

// Adds to die whenever the death is final for this frame's tally, and records the time once, while
// the character is still a camera target.
void ChallengeControl::CountDeath(GamePlayer& player, Character& character, int& die) {
    using Behavior = Modifiers::PostDeathBehaviors;
    if (Modifiers::Instance().PostDeathBehavior() == Behavior::Agony) {
        // In Agony the death counts as soon as the timer has run out, but its time is recorded
        // only when the body has also settled or fallen into a pit, and the character is no ghost.
        if (character.agonyTimer <= 0) ++die;
        const bool settled = !character.isGhost && (character.IsDeadAndSettled() || character.IsDeadAndDiedInPit());
        if (!settled) return;
        if (mainCamera->HasTarget(character) && character.agonyTimer <= 0) {
            StopFollowing(character);
            RecordEnd(player, character, false);
        }
        TurnClockToFail();
    } else if (!character.isGhost) {
        ++die;
        if (mainCamera->HasTarget(character)) {
            StopFollowing(character);
            RecordEnd(player, character, false);
        }
        TurnClockToFail();
    } else if (character.wantsToRetry) {
        ++die;
    }
}

// Callers must call StopFollowing first, which keeps this to one call per attempt. Coins are
// passed on only for a finish, and the reach only for a death.
void ChallengeControl::RecordEnd(GamePlayer& player, Character& character, bool alive) {
    const int number = player.networkNumber;
    scoreboardInstance->SetPlayerEndTime(number, runTime);
    scoreboardInstance->SetPlayerAlive(number, alive);
    if (alive) scoreboardInstance->SetPlayerCoins(number, character.coinsCollected);
    if (!alive) scoreboardInstance->SetPlayerReach(number, ReachOf(character));
    (alive ? playerEndTimes : playerDieTimes).emplace(number, runTime);
}

float ChallengeControl::WayShare(Vec2 start, Vec2 goal, Vec2 at) {
    // Projects the point onto the line. From (0,0) to a goal at (10,0), a fall to (4,-3) gives 40
    // / 100 = 0.4, and the drop of 3 changes nothing.
    const Vec2 way = goal - start;
    const float length = Dot(way, way);
    // A goal on top of the start would divide by zero; the negated test also catches a length that
    // is not a number.
    if (!(length > 0)) return 1;
    return std::clamp(Dot(at - start, way) / length, 0.0f, 1.0f);
}

float ChallengeControl::ReachOf(const Character& character) const {
    if (!levelLayout || !levelLayout->startPoint) return 1;
    const Vec2 start = levelLayout->startPoint->Position2D();
    const Vec2 at = character.SceneObject().Position2D();
    // Takes the largest share over the goal and all goal blocks: 0.4 and 0.7 give 0.7. The
    // optional tells a level without any goal, which yields 1, from a character that made no
    // headway, which yields 0.
    std::optional<float> best;
    const auto consider = [&](const GameObject& goal) {
        best = std::max(best.value_or(0.0f), WayShare(start, goal.Position2D(), at));
    };
    if (levelLayout->goal) consider(*levelLayout->goal);
    for (const auto& block : levelLayout->goalBlocks) {
        if (block) consider(block->SceneObject());
    }
    return best.value_or(1.0f);
}

void ChallengeControl::TurnClockToFail() {
    // Called each frame for each dead or dying player, yet the fade is asked for only once until
    // TrackRun clears runFailed.
    if (std::exchange(runFailed, true)) return;
    digitalClockInstance->FadeToColor(failColor, 1);
}

void ChallengeControl::StopFollowing(Character& character) {
    mainCamera->RemoveTarget(character);
    // With the last player gone from the targets, the view opens to show all players.
    if (!mainCamera->AnyPlayersTracked()) mainCamera->ForceShowAllPlayer(true);
}

// Everybody is done: a dance, then a retry or the board.
void ChallengeControl::EndRun(int win, int die) {
    if (!danceStarted) {
        danceStarted = true;
        if (win < 1) {
            danceTimer = kDanceWhenNobodyFinished;
            if (levelLayout->startPoint) levelLayout->AddZoomedOutCameraTarget(*mainCamera, *levelLayout->startPoint);
            return;
        }
        if (die == 0) everSucceeded = true;
        danceTimer = danceTime;
        for (const auto& player : Players()) {
            const Ref<Character> character = player->characterInstance;
            if (!character || !character->success) continue;
            // The camera turns to the flag each finisher touched, or to the level's goal when no
            // block has that id.
            const auto block = levelLayout->GetGoalBlockByID(character->lastFlagId);
            if (block) {
                levelLayout->AddZoomedOutCameraTarget(*mainCamera, block->SceneObject());
            } else if (levelLayout->goal) {
                levelLayout->AddZoomedOutCameraTarget(*mainCamera, *levelLayout->goal);
            }
        }
        return;
    }
    if (danceTimer < 0) return;  // this attempt's end has been handled
    danceTimer -= Time::UnscaledDelta();
    if (danceTimer >= 0) return;

    const PlayerList players = Players();
    const auto wantsToRetry = [](const Ref<GamePlayer>& player) {
        return player->characterInstance && player->characterInstance->wantsToRetry;
    };
    // One request is enough to skip the board for everybody. All machines stop here, but only the
    // host changes the phase, and no RoundCompleteEvent is sent.
    if (std::any_of(players.begin(), players.end(), wantsToRetry)) {
        if (HasAuthority()) {
            phases.GoTo(GamePhase::PLACE);
            rpcTriggerRetry(win, die);
        }
        return;
    }
    if (win == 0 && levelLayout->startPoint) mainCamera->AddTarget(*levelLayout->startPoint);
    if (HasAuthority()) {
        // The board's clock gives those at the flag; only where nobody got there do the falls count.
        cumulativeTime = 0;
        // Finishes at 10 and 12 s with one death at 5 s add up to 22. If nobody finished, deaths
        // at 5 and 8 s add up to 13.
        for (const auto& player : players) {
            if (!IsCounted(*player)) continue;
            if (const auto end = playerEndTimes.find(player->networkNumber); end != playerEndTimes.end()) {
                cumulativeTime += end->second;
            } else if (const auto death = playerDieTimes.find(player->networkNumber);
                       win == 0 && death != playerDieTimes.end()) {
                cumulativeTime += death->second;
            }
        }
        rpcShowScoreboard(runTime, cumulativeTime, die == 0, win, die);
    }
    GameEventManager::SendEvent(RoundCompleteEvent(true));
}

// Runs on the host only. An idle player on this machine loses the character, while an idle remote
// player is kicked from the lobby.
void ChallengeControl::CheckIdlePlayers() {
    for (const auto& member : LobbyManager::Instance()->GetLobbyPlayers()) {
        if (!member) continue;
        if (const Ref<Player> local = member->localPlayer) {
            const Ref<GamePlayer> player = local->assocGamePlayer;
            const Ref<Character> character = player ? player->characterInstance : nullptr;
            if (character && !character->dying && !character->dead && character->idleWatch.ExceededLimit()) {
                character->KillCharacter("AFK Auto-Kill", false, 0, false);
            }
            continue;
        }
        const auto player = LobbyManager::Instance()->playerTracker->GetGamePlayer(member->networkNumber);
        // wasKicked keeps the kick from being issued again each frame until the player is gone.
        if (player && !player->wasKicked && player->characterInstance &&
            player->characterInstance->idleWatch.ExceededLimit()) {
            LobbyManager::Instance()->IssueKickMessage(member->networkNumber, KickReasons::AFK);
        }
    }
    for (const auto& player : Players()) {
        const Ref<Character> character = player->characterInstance;
        // Skipped once dying or dead, so the placeholder is killed once in an attempt and not
        // every frame.
        if (!character || character->animalType != Animals::HostUse || character->dying || character->dead) continue;
        Log::Info("The host's own player is put out of the run");
        character->KillCharacter("Host Auto-Kill", false, 0, true);
    }
}

}  // namespace tarnwick
