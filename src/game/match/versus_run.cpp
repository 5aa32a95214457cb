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

// In seconds of unscaled time; WaitForCharacters gives up after this long, so a character that
// never comes back cannot hold up the round for good.
constexpr float kLongestWaitForCharacters = 10;
// Size modes from this one up count as large, both for the places on the start line and for the
// invincibility at the start.
constexpr int kFirstLargeSizeMode = 3;

bool AgonyIsOn() { return Modifiers::Instance().PostDeathBehavior() == Modifiers::PostDeathBehaviors::Agony; }

/// In agony the dead hop on, and may yet reach the goal.
bool HasDiedForGood(const Character& character) { return character.dead && !(AgonyIsOn() && character.agonyTimer > 0); }

// Decides only what the camera does with a dead character. Whether the round still waits for it is
// HasDiedForGood's question, and the two can differ: a ghost is still followed, though with agony
// off it no longer holds up the round.
bool IsWorthFollowingDead(const Character& character) {
    return character.isGhost || (AgonyIsOn() && !character.IsDeadAndSettled() && !character.IsDeadAndDiedInPit());
}

}  // namespace

// The start line

void VersusRun::Enter() {
    m.mainCamera->ForceShowAllPlayer(true);
    // Hot-seat players run one after the other, so only the head of the queue is put on the start
    // line and the rest are disabled first.
    if (!VersusControl::IsHotSeat()) {
        LineUpAtStart();
    } else if (const auto runner = m.HeadOfQueue()) {
        for (const auto& player : m.Players()) {
            if (player != runner) player->characterInstance->Disable(true);
        }
        PrepareTurn(*runner);
    }
    m.mainCamera->ForceShowAllPlayer(false);

    finishers.clear();
    started = false;
    readyTimer = 0;
    agonyLimitTriggered = false;
    agonyCountDownStarted = false;
    m.PlaySound("UI_InGame_Ready");
    WaitForCharactersToClear();
}

// Spreads the players along the start line by the digit each one's turn order picks from the
// shared string. With four players, a '3' gives slot 2, which is 2/3 of the way along. If the
// string is too short, the turn order itself is the slot.
void VersusRun::LineUpAtStart() {
    const Modifiers& mods = Modifiers::Instance();
    const bool tooLargeForTheLine = mods.PlayerPlayerCollisions() && mods.characterSizeMode >= kFirstLargeSizeMode;
    const std::string& slots = m.randomStartPositionString;
    const PlayerList players = m.Players();
    Level& level = *m.levelLayout;
    for (const auto& player : players) {
        const Ref<Character> character = player->characterInstance;
        if (!character) continue;
        const int slot = player->turnOrder < Count(slots) ? slots[player->turnOrder] - '1' : player->turnOrder;
        // The lower bound of 1 keeps a lone player from dividing by zero.
        const float along = static_cast<float>(slot) / static_cast<float>(std::max(Count(players) - 1, 1));

        character->Enable(true);
        // Holds the character on the line until ReleaseRunner clears the flag at the go signal.
        character->waiting = true;
        level.SpawnCharacter(*character, tooLargeForTheLine ? level.GetLargeCharacterSpawnPosition(slot, Count(players))
                                                            : level.GetSpawnPosition(along));
        if (tooLargeForTheLine) character->ForceCrouchCommand();
        VersusControl::Puff(*character);
        m.mainCamera->AddTarget(*character);
    }
}

// Sets up one hot-seat turn: the runner stands at the start while the others appear as spectator
// images. The flags stay in the camera's view until StartRun takes them out again.
void VersusRun::PrepareTurn(GamePlayer& runner) {
    Character& character = *runner.characterInstance;
    character.Enable(true);
    character.waiting = true;
    character.PositionCharacter(m.levelLayout->GetSpawnPosition(0), false);
    for (const auto& player : m.Players()) ArrangeSpectator(*player, player == &runner);
    m.mainCamera->AddTarget(character);
    FrameFlags(true);
}

void VersusRun::FrameFlags(bool shown) {
    const auto frame = [this, shown](GameObject& flag) {
        if (shown) {
            m.mainCamera->AddTarget(flag);
        } else {
            m.mainCamera->RemoveTarget(flag);
        }
    };
    if (m.levelLayout->goal) frame(*m.levelLayout->goal);
    for (const auto& block : m.levelLayout->goalBlocks) {
        if (block) frame(block->SceneObject());
    }
}

// Puts a player's spectator image where the last turn left them: near the goal after a win,
// otherwise at the start. The runner and those who died get no image and wear their outfit on the
// character again. EndTurn passes true for everybody to put all the images away.
void VersusRun::ArrangeSpectator(const GamePlayer& player, bool isRunner) const {
    using enum Spectator::SpectatorState;
    const Character& character = *player.characterInstance;
    Spectator& image = *character.spectatorImage;
    if (isRunner || image.GetState() == DYING || image.GetState() == DEAD) {
        image.Hide();
        if (character.outfitArt) character.outfitArt->SwitchToCharacter();
        return;
    }
    image.Show();
    if (character.outfitArt) character.outfitArt->SwitchToSpectator();

    const Level& level = *m.levelLayout;
    const bool hasWon = image.GetState() == VICTORY;
    const auto& spots = hasWon ? VictorySpotsOf(character) : level.spectatorStart;
    // With no spots to stand on, the image stays shown but is not moved.
    if (spots.empty()) return;
    const Level::Marker stand = hasWon ? level.spectatorGoalParent : level.spectatorStartParent;
    image.SceneObject().SetParent(stand ? stand : hasWon ? level.goal : level.startPoint);
    // Spots are shared when there are more players than spots: with three of them, turn order 4
    // stands on spot 1.
    image.SceneObject().SetPosition(spots[player.turnOrder % spots.size()]->Position() -
                                    Vec3(0, m.spectatorVerticalOffset, 0));
}

// Prefers the spots of the goal block the character touched last and falls back on the level's own
// when no block has that id. The result refers to the list inside the block or level, not to a
// copy.
const std::vector<Ref<GameObject>>& VersusRun::VictorySpotsOf(const Character& character) const {
    const auto block = m.levelLayout->GetGoalBlockByID(character.lastFlagId);
    return block ? block->spectatorPositions : m.levelLayout->spectatorGoal;
}

// While the flag is set, Step does not call TrackRunners, which would otherwise take success or
// death left over from the last round for results of this one.
void VersusRun::WaitForCharactersToClear() {
    m.waitingForCharacters = !VersusControl::IsHotSeat();
    if (m.waitingForCharacters) m.StartRoutine(WaitForCharacters());
}

Routine VersusRun::WaitForCharacters() {
    const auto showsLastRun = [this](const Ref<GamePlayer>& player) {
        const Ref<Character> character = player ? player->characterInstance : nullptr;
        // The host's placeholder is killed as soon as it is back.
        if (!character || character->animalType == Animals::HostUse) return false;
        // In sudden death nobody is waited for, whatever state their character is in.
        return m.phases.Now() != GamePhase::SUDDENDEATH && (character->success || character->dead);
    };
    float forceWaitOver = kLongestWaitForCharacters;
    for (bool allReady = false; !allReady && forceWaitOver > 0;) {
        forceWaitOver -= Time::UnscaledDelta();
        allReady = std::none_of(m.playerQueue.begin(), m.playerQueue.end(), showsLastRun);
        // Also awaited after the check has succeeded, so the flag is cleared only after one more
        // frame.
        co_await NextFrame();
    }
    if (forceWaitOver < 0) Log::Info("Force wait over was required. Something weird happened.");
    Log::Info("Done waiting for characters");
    m.waitingForCharacters = false;
}

// Ready, go

void VersusRun::Step() {
    if (ProcedureContinue::data) return;
    // Runs before the ready check on purpose of order: ShowReady sets the clock back to zero each
    // frame, so time counted before the start does not add up.
    CountClock();
    if (!started) {
        // A hot-seat turn starts when its player accepts; otherwise the ready timer, which
        // ShowReady advances, has to pass the wait time.
        if (VersusControl::IsHotSeat() ? m.acceptDown : ReadyOver()) {
            StartRun();
        } else {
            ShowReady();
        }
    }

    if (m.HasAuthority() && AgonyIsOn()) CheckAgonyTimeLimit();
    if (m.digitalClockInstance->Visible()) m.digitalClockInstance->ShowSecondsAsTime(clock);
    if (VersusControl::IsHotSeat()) return RunTurn();
    // The order matters: TrackRunners is skipped while characters are still coming back. It
    // returns false during the closing dance, so nobody is put out for idling then.
    if ((m.waitingForCharacters || TrackRunners()) && VersusControl::IsOnline()) CheckIdlePlayers();
}

bool VersusRun::ReadyOver() const { return readyTimer > m.waitTime; }

void VersusRun::CountReady() { readyTimer += Time::UnscaledDelta(); }

void VersusRun::CountClock() { clock += Time::UnscaledDelta(); }

void VersusRun::SetFastest(GamePlayer& player) { finishers = {player}; }

// Players who have left are dropped first, so the next finisher in order moves up. Null when none
// remain.
Ref<GamePlayer> VersusRun::FirstFinisher() {
    RemoveAbsent(finishers);
    return finishers.empty() ? nullptr : finishers.front();
}

void VersusRun::ShowReady() {
    CountReady();
    m.readyMessageInstance->Show();
    for (const auto& player : m.Players()) {
        // Set again each frame, so a character that appears during the countdown is held as well.
        if (player->characterInstance) player->characterInstance->waiting = true;
    }
    if (VersusControl::IsHotSeat()) m.suicideNoteInstance->Pause();
    clock = 0;
    m.digitalClockInstance->Reset();
}

void VersusRun::StartRun() {
    m.readyMessageInstance->Hide(false);
    if (VersusControl::IsHotSeat()) {
        if (const auto runner = m.HeadOfQueue()) runner->characterInstance->waiting = false;
        FrameFlags(false);
        m.suicideNoteInstance->Unpause();
        m.suicideNoteInstance->Reset();
        GameEventManager::SendEvent(LevelResetEvent());
    } else {
        for (const auto& player : m.Players()) ReleaseRunner(*player);
    }
    GiveGoSignal();

    // A room limit of 0 means none is set, and the last rounds' limit is used instead; a limit of
    // 90 is passed on as it is.
    const int limit = RoomRules::Instance().runTimerLimit;
    m.runTimer->OnStartRun(limit == 0 ? m.lastRounds.lastRoundsTimeLimit : static_cast<float>(limit), false);
}

// The camera follows every runner, but only the machine that owns a player lets the character go.
void VersusRun::ReleaseRunner(GamePlayer& player) {
    const Ref<Character> character = player.characterInstance;
    if (!character) return;
    m.mainCamera->AddTarget(*character);
    if (!player.IsLocalPlayer()) return;
    character->waiting = false;
    character->Enable(true);
    GiveStartInvincibility(*character);
    // A pause made during the countdown is applied now that the character can move.
    if (character->HasAuthority() && (m.paused || m.softPaused)) character->Pause(m.softPaused);
}

void VersusRun::GiveStartInvincibility(Character& character) {
    const Modifiers& mods = Modifiers::Instance();
    // Either condition is enough here, while LineUpAtStart needs both before it uses the large
    // spawn places.
    if (mods.PlayerPlayerCollisions() || mods.characterSizeMode >= kFirstLargeSizeMode) {
        character.StartInvincibleTimer(mods.playerCollisionsStartInvincibilityTime);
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
        const Ref<Character> character = player->characterInstance;
        if (!character) {
            Log::Warning(
                "Null character found - make sure DoPlayMode doesn't run after player objects have been destroyed.");
            // A missing character counts as running, so the round cannot end on it. The code after
            // the count relies on this when it uses each character without a null check.
            ++stillRunning;
        } else if (character->success) {
            OnFinisherSeen(*player);
        } else {
            // Camera and count are judged separately: a character may leave the view while its
            // agony timer still keeps the round open.
            if (character->dead && !IsWorthFollowingDead(*character)) StopFollowing(*character);
            if (!HasDiedForGood(*character)) ++stillRunning;
        }
    }

    if (stillRunning > 0) {
        // While others still run, the timer set by the latest finisher runs down, and the goals
        // leave the camera's view once it reaches zero.
        m.danceTimer = std::max(m.danceTimer - Time::UnscaledDelta(), 0.0f);
        if (m.danceTimer > 0) return true;
        if (m.levelLayout->goal) m.mainCamera->RemoveTarget(*m.levelLayout->goal);
        for (const auto& block : m.levelLayout->goalBlocks) {
            if (block) m.mainCamera->RemoveTarget(block->SceneObject());
        }
        return true;
    }

    // Zero means no dance is under way, as when the last runner died, so the goals of all who
    // succeeded are brought into view before Dance starts one. If the last runner has just
    // finished, the timer is already set and simply runs on.
    if (m.danceTimer == 0) {
        for (const auto& player : m.Players()) {
            const Character& character = *player->characterInstance;
            if (const auto goal = character.success ? GoalOf(character) : nullptr) m.mainCamera->AddTarget(*goal);
        }
    }
    if (!Dance()) return false;

    if (m.HasAuthority()) m.scoring.ScoreRound();
    GameEventManager::SendEvent(
        RoundCompleteEvent(m.scoring.DescribeRound().IsNormal() || ScoreKeeper::Instance().AreThereCoinPoints()));
    return true;
}

void VersusRun::OnFinisherSeen(GamePlayer& player) {
    // Called every frame for each finisher, so duplicates are filtered out. Only the first four
    // are kept, in the order they were seen.
    if (finishers.size() < 4) AddUnique(finishers, player);
    Character& character = *player.characterInstance;
    // Being a camera target marks a finisher not yet dealt with. StopFollowing removes the mark,
    // so each finisher restarts the dance timer once and not every frame.
    if (!m.mainCamera->HasTarget(character)) return;

    m.danceTimer = m.danceTime;
    StopFollowing(character);
    const auto goal = GoalOf(character);
    if (goal && (!ZoomCamera::LocalOnly() || character.HasAuthority())) m.mainCamera->AddTarget(*goal);
}

// Falls back on the level's goal when no block matches, and that may be null, so callers check the
// result.
Ref<GameObject> VersusRun::GoalOf(const Character& character) const {
    const auto block = m.levelLayout->GetGoalBlockByID(character.lastFlagId);
    return block ? Ref<GameObject>(block->SceneObject()) : m.levelLayout->goal;
}

void VersusRun::StopFollowing(Character& character) {
    m.mainCamera->RemoveTarget(character);
    ShowAllUnlessFollowing();
}

void VersusRun::ShowAllUnlessFollowing() {
    if (!m.mainCamera->AnyPlayersTracked()) m.mainCamera->ForceShowAllPlayer(true);
}

// The first call starts the timer and later calls run it down; true comes on the call that reaches
// zero. With a dance time of 2 and frames of 0.5, the fifth call returns true. Clamping at zero is
// what makes the exact comparisons work.
bool VersusRun::Dance() {
    if (m.danceTimer == 0) {
        m.danceTimer = m.danceTime;
        return false;
    }
    m.danceTimer = std::max(m.danceTimer - Time::UnscaledDelta(), 0.0f);
    return m.danceTimer == 0;
}

// By turns

void VersusRun::RunTurn() {
    const Ref<GamePlayer> runner = m.HeadOfQueue();
    const Ref<Character> character = runner ? runner->characterInstance : nullptr;
    if (!character || (!character->success && !character->dead)) return;

    m.runTimer->OnEndRun();
    // The state outlasts the turn: ArrangeSpectator reads it in later turns to hide the dead and
    // to place winners at the goal.
    if (character->dead) character->spectatorImage->SetState(Spectator::SpectatorState::DEAD);
    if (character->success) {
        if (m.danceTimer == 0) character->spectatorImage->SetState(Spectator::SpectatorState::VICTORY);
        // A winner dances before the turn ends, while a death ends it at once.
        if (!Dance()) return;
    }
    EndTurn();
}

void VersusRun::EndTurn() {
    // Taken before the queue rotates, because afterwards the head is the next player.
    const GamePlayer& runner = *m.HeadOfQueue();
    m.RotateQueue();
    // The last to build also runs last, so anyone else's turn leads to another run, and only this
    // one leads to the scoring.
    if (runner.turnOrder != m.place.LastToBuild()) {
        runner.characterInstance->Disable(true);
        m.mainCamera->RemoveTarget(*runner.characterInstance);
        return m.ToPlayMode();
    }

    m.scoring.ScoreRound();
    for (const auto& player : m.Players()) {
        ArrangeSpectator(*player, true);
        // Clears the dead and victory states, so the next round's first turn shows everybody at
        // the start.
        player->characterInstance->spectatorImage->SetState(Spectator::SpectatorState::IDLE);
    }
}

// Limits on a run

void VersusRun::CheckIdlePlayers() {
    // Each machine judges only its own players. The host kills an idle character directly, while a
    // client asks to be kicked.
    for (const auto& player : m.Players()) {
        const Ref<Character> character = player->characterInstance;
        if (!character || !player->IsLocalPlayer()) continue;
        const bool isPlaceholder = character->animalType == Animals::HostUse;
        if (!m.HasAuthority()) {
            // The exchange is reached only once the limit is exceeded, and it marks the player in
            // the same step, so the request is sent once.
            if (isPlaceholder || !character->idleWatch.ExceededLimit() || std::exchange(player->wasKicked, true))
                continue;
            character->cmdIShouldBeKicked(KickReasons::AFK);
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
    const bool untimed = RoomRules::Instance().runTimerLimit == 0 && timer.TimeLeft() <= 0;
    // The search stops once it has triggered, until Enter resets it. An agony limit below 1 turns
    // it off, and so does a run timer that will end the round soon enough anyway.
    if (started && (untimed || timer.TimeLeft() > limit) && limit >= 1 && !agonyLimitTriggered) {
        int done = 0;
        int running = 0;
        for (const auto& player : m.Players()) {
            const Ref<Character> character = player->characterInstance;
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
        // With four players, one at the goal, one settled and two hopping, running is 0 and done
        // is 2, so it triggers. If all four were done, the round would end without it.
        agonyLimitTriggered = running == 0 && done > 0 && done < Count(m.Players());
        // Refilled every frame until the trigger, so the hidden delay starts at its full length.
        agonyLimitTimer = static_cast<float>(mods.agonyTimeLimitInvisible);
    }

    if (!agonyLimitTriggered || agonyCountDownStarted) return;
    agonyLimitTimer -= Time::Delta();
    if (agonyLimitTimer >= 0) return;
    agonyCountDownStarted = true;
    Log::Warning("Starting Dead Hop Run Limit");
    // The host starts its own timer directly and passes the same limit on by the remote call; the
    // flag set above keeps this from happening twice in a round.
    OnTriggerAgonyRunTimer(limit);
    m.rpcTriggerAgonyRunTimer(limit);
}

void VersusRun::OnTriggerAgonyRunTimer(float time) { m.runTimer->OnStartRun(time, true); }

void VersusRun::OnRunTimerHit() {
    for (const auto& player : m.Players()) {
        if (player->characterInstance) player->characterInstance->OnRunTimerHit();
    }
}

}  // namespace tarnwick
