// Sudden death between players who reach the target together.

#include "game/match/versus_sudden_death.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/character/onlooker.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/digital_clock.h"
#include "game/match/sudden_death_message.h"
#include "game/match/versus_control.h"
#include "game/net/game_player.h"
#include "game/party/graph_score_board.h"
#include "game/party/score_keeper.h"

namespace tarnwick {
namespace {

/// The nearest place to `spot` where a character overlaps none of the `others`, and is not below `spot`.
Vec2 StepClearOf(const std::vector<Vec2>& others, Vec2 spot) {
    // At a scale of 1 the width is 0.66 and the step 0.71. With somebody at (0.3, 0) and the spot
    // at (0, 0), the distance of 0.3 is too short, so the spot moves past them to (1.01, 0). The
    // step is longer than the width, so the next pass finds that pair apart.
    const float width = 2 * 0.33f * Modifiers::Instance().CharacterScale();
    const float step = width + 0.05f;
    const float floor = spot.y;
    // Moving clear of one character may run into another, so the list is gone over again until a
    // pass moves nothing, three times at most.
    for (int pass = 0; pass < 3; ++pass) {
        const Vec2 before = spot;
        for (const Vec2 other : others) {
            const Vec2 towards = other - spot;
            const float distance = Length(towards);
            // Two characters in nearly the same place give no usable direction, and dividing by
            // the distance could divide by zero. A random direction is taken instead, upwards and
            // at most 45 degrees to either side.
            if (distance < 0.05f) {
                spot += Normalized(Vec2(Random::Range(-1.0f, 1.0f), 1)) * step;
            } else if (distance < width) {
                spot = other + towards / distance * step;
            }
        }
        spot.y = std::max(spot.y, floor);
        if (spot == before) break;
    }
    return spot;
}

}  // namespace

bool VersusSuddenDeath::BoardAway() const {
    // A match without a board counts as having it away, so the start never waits for one.
    const Ref<GraphScoreBoard> board = m.graphScoreBoardInstance;
    return !board || board->ActuallyHidden();
}

void VersusSuddenDeath::Announce() {
    countdown = kTime;
    m.rpcSetCountdown(kTime);
}

// Everybody at once

void VersusSuddenDeath::Enter() {
    // Runs again for every restart, so nothing here may assume a first race. The touch controls
    // were hidden when the scoreboard came up, and return at the end for local contenders alone.
    m.mainCamera->ForceShowAllPlayer(false);
    if (VersusControl::IsHotSeat()) {
        EnterByTurns();
    } else {
        LineUpContenders();
    }
    m.PlaySound("UI_InGame_SuddenDeathAnnounced");
    m.run.WaitForCharactersToClear();

    for (const auto& contender : m.scoring.Contenders()) {
        if (contender->IsLocalPlayer() && TouchPanel::Instance())
            TouchPanel::Instance()->SetCharacterControlsVisible(true);
    }
}

void VersusSuddenDeath::LineUpContenders() {
    // The countdown is shown but not reset, so a race that starts over goes on with the time that
    // is left.
    if (countdown > 0) {
        m.digitalClockInstance->Show();
        m.digitalClockInstance->ShowSecondsAsTime(countdown);
    }
    m.mainCamera->ClearTargets();
    const PlayerList contenders = m.scoring.Contenders();
    for (const auto& player : m.Players()) {
        const Ref<Character> character = player->characterInstance;
        if (!character) continue;
        if (Contains(contenders, player)) {
            // Each machine moves just its own players' characters. Those of the others are still
            // made to wait and followed by the camera, whose targets were cleared above so that
            // players out of the race are not among them.
            if (player->IsLocalPlayer()) ResetCharacter(*character);
            character->waiting = true;
            m.mainCamera->AddTarget(*character);
        } else if (player->IsLocalPlayer()) {
            character->RemoveSuccess();
            character->Disable(true);
        }
    }
    m.run.ShowAllUnlessFollowing();
}

void VersusSuddenDeath::ResetCharacter(Character& character) {
    constexpr float kNearTheStart = 10;
    const Vec3 start = m.levelLayout->GetSpawnPosition(0);
    // All contenders start from the same spawn point, so the characters already near it are
    // collected and the newcomer is stepped clear of them. When players do not collide the list
    // stays empty and the start itself is used.
    std::vector<Vec2> inTheWay;
    for (const auto& player : m.Players()) {
        const Ref<Character> other = player->characterInstance;
        if (!other || other == &character || !Modifiers::Instance().PlayerPlayerCollisions()) continue;
        const Vec2 position = other->SceneObject().Position2D();
        if (Distance(position, XY(start)) < kNearTheStart) inTheWay.push_back(position);
    }

    // The character is disabled while it is moved, and enabled again at its new place.
    character.Disable(false);
    character.PositionCharacter(WithZ(StepClearOf(inTheWay, XY(start)), start.z), false);
    character.Enable(true);
    character.StartInvincibleTimer(1);
    VersusControl::Puff(character);
}

void VersusSuddenDeath::Step() {
    if (decided) return;
    // Nothing starts until every queued player has entered the phase, so a slow machine holds up
    // the race for all.
    for (const auto& player : m.Players()) {
        if (player->inPhase == GamePhase::SUDDENDEATH) continue;
        return Log::Info("Waiting for {} to enter sudden death", EnumName(player->pickedAnimal.Get()));
    }
    if (VersusControl::IsHotSeat()) return StepByTurns();
    if (m.waitingForCharacters) return;

    if (!m.run.ReadyOver()) {
        // The wait before the start is not counted while the round's board is still up, and this
        // return keeps the clock below from running as well. Once the board has gone, the clock
        // runs during the banner too.
        if (!BoardAway()) return;
        m.run.CountReady();
        m.suddenDeathMessageInstance->Show();
        for (const auto& player : m.Players()) {
            if (player->characterInstance && player->IsLocalPlayer()) player->characterInstance->waiting = true;
        }
    } else if (!m.run.Started()) {
        StartRace();
    }
    if (CountDown()) WatchRace();
}

void VersusSuddenDeath::StartRace() {
    m.suddenDeathMessageInstance->Hide(false);
    for (const auto& player : m.Players()) {
        if (!player->characterInstance) continue;
        player->characterInstance->waiting = false;
        VersusRun::GiveStartInvincibility(*player->characterInstance);
    }
    m.run.GiveGoSignal();
}

bool VersusSuddenDeath::CountDown() {
    // A countdown at zero means that there is no time to call here, and the race goes on being
    // watched. The host alone ends the phase, on the frame in which the time runs out: 0.01 s left
    // and a frame of 0.016 s give 0, not a negative time. It then returns false, so that no winner
    // is declared in that same frame.
    if (countdown <= 0) return true;
    countdown = std::max(countdown - Time::UnscaledDelta(), 0.0f);
    m.digitalClockInstance->ShowSecondsAsTime(countdown);
    if (countdown > 0 || !m.HasAuthority()) return true;
    m.rpcSetCountdown(0);
    m.phases.GoTo(GamePhase::END);
    return false;
}

void VersusSuddenDeath::WatchRace() {
    // The list is taken once, before any point is given. In the final round the target follows the
    // leader, so the winner's extra point would leave the others out of a list taken later.
    const PlayerList contenders = m.scoring.Contenders();
    int deadContenders = 0;
    for (const auto& player : contenders) {
        const Ref<Character> character = player->characterInstance;
        if (!character || !character->Enabled()) continue;
        // `Step` does not come here once the race is decided, so this holds just for contenders
        // listed after the winner found in this same loop. It also means that of two who succeed
        // in one frame, the earlier in the list wins.
        if (decided) {
            character->waiting = true;
        } else if (character->success && m.run.Started()) {  // before that, it is the last round's
            ScoreKeeper::Instance().AddPointsDirectly(player, 1);
            DeclareWinner(*player);
        } else if (character->dead) {
            ++deadContenders;
            if (player->IsLocalPlayer() && m.allowRespawn && character->locallyDead) ResetCharacter(*character);
        }
    }

    if (decided) return;
    // `decided` is set along with the fade so that later frames do not start it again.
    if (contenders.empty()) {
        decided = true;
        m.FadeToLobby();
    } else if (contenders.size() == 1) {
        // The last contender left wins without having to reach the goal.
        DeclareWinner(*contenders.front());
    } else if (m.HasAuthority() && m.run.Started() && deadContenders == Count(contenders)) {
        // All contenders have to be dead at once. With two dead out of three the race goes on, and
        // so it does while one has no enabled character, as that one is not counted.
        m.ToSuddenDeath();
    }
}

void VersusSuddenDeath::DeclareWinner(GamePlayer& player) {
    Log::Info("there's a winner: {}", EnumName(player.pickedAnimal.Get()));
    // Every machine notes the winner for itself and stops stepping; the change of phase is left to
    // the host.
    decided = true;
    m.winner = player;
    if (m.HasAuthority()) m.phases.GoTo(GamePhase::END);
}

// By turns, against the clock

void VersusSuddenDeath::EnterByTurns() {
    Log::Info("To timed sudden death!");
    RemoveAbsent(queue);
    // The queue lasts from turn to turn and is filled again only when it runs empty. If A and B
    // both die, B's turn ends with an empty queue and no fastest, and the next entry lets both run
    // again.
    if (queue.empty()) queue = m.scoring.Contenders();
    if (queue.empty()) return;

    // Only the head of the queue is listened to.
    GamePlayer& runner = *queue.front();
    // Rotating keeps the order of the others: with 1, 2, 3 in the queue and 3 to run it becomes 3,
    // 1, 2.
    std::rotate(m.playerQueue.begin(), std::find(m.playerQueue.begin(), m.playerQueue.end(), &runner),
                m.playerQueue.end());
    runner.characterInstance->Disable(true);
    m.run.PrepareTurn(runner);
}

void VersusSuddenDeath::StepByTurns() {
    if (m.scoring.Contenders().empty()) {
        decided = true;
        return m.FadeToLobby();
    }
    // A runner who has left ends the turn, and entering again drops them from the queue.
    if (queue.empty() || !queue.front()) return m.ToSuddenDeath();
    GamePlayer& runner = *queue.front();
    Character& character = *runner.characterInstance;
    SuddenDeathMessage& message = *m.suddenDeathMessageInstance;

    // The clock is counted in each frame, but reset below for as long as the runner waits, so the
    // time begins with the go signal.
    m.run.CountClock();
    if (!m.run.Started() && m.acceptDown) {
        m.digitalClockInstance->Show();
        message.Hide(false);
        character.waiting = false;
        m.run.GiveGoSignal();
    } else if (!m.run.Started()) {
        message.isTimer = true;
        if (BoardAway()) message.Show();
        character.waiting = true;
        m.run.ResetClock();
    }
    m.digitalClockInstance->ShowSecondsAsTime(m.run.Clock());
    if (character.success || character.dead) EndTurn(runner);
}

void VersusSuddenDeath::EndTurn(GamePlayer& runner) {
    Character& character = *runner.characterInstance;
    const float time = m.run.Clock();
    if (character.dead) character.spectatorImage->SetState(Spectator::SpectatorState::DEAD);
    if (character.success) Log::Info("{} vs. {}", time, fastestTime);
    // The fastest time starts at infinity, so the first success counts whatever it took. The
    // comparison is strict: an equal time later on does not displace the earlier runner.
    if (character.success && time < fastestTime) {
        m.suddenDeathMessageInstance->timeToBeat = fastestTime = time;
        m.run.SetFastest(runner);
    }

    // The runner leaves the queue before the test for its end, or the last turn would never be
    // seen as the last. An empty queue without a fastest leads to another pass.
    Remove(queue, runner);
    const Ref<GamePlayer> fastest = m.run.FirstFinisher();
    if (queue.empty() && fastest) {
        Log::Info("Sudden death over");
        for (const auto& player : m.Players()) m.run.ArrangeSpectator(*player, true);
        return DeclareWinner(*fastest);
    }
    character.Disable(true);
    m.mainCamera->RemoveTarget(character);
    m.ToSuddenDeath();
}

}  // namespace tarnwick
