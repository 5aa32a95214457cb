// Sudden death between players who reach the target together, and the end of the match.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/character/onlooker.h"
#include "game/core/events/match_events.h"
#include "game/frame/modifiers.h"
#include "game/input/touch_panel.h"
#include "game/input/zoom_camera.h"
#include "game/match/digital_clock.h"
#include "game/match/score_keeper.h"
#include "game/match/sudden_death_message.h"
#include "game/match/versus_control.h"
#include "game/match/win_message.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/party/graph_score_board.h"
#include "game/platform/analytic_event.h"
#include "game/save/achievement_checker.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

constexpr float kTieTime = 4;

/// The nearest place to `spot` where a character overlaps none of the `others`, and is not below `spot`.
Vec2 StepClearOf(const std::vector<Vec2>& others, Vec2 spot) {
    const float width = 2 * 0.33f * Modifiers::Instance().CharacterScale();
    const float step = width + 0.05f;
    const float floor = spot.y;
    for (int pass = 0; pass < 3; ++pass) {
        const Vec2 before = spot;
        for (const Vec2 other : others) {
            const Vec2 towards = other - spot;
            const float distance = Length(towards);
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

// Sudden death

void VersusControl::ToSuddenDeath() {
    GameControl::ToSuddenDeath();
    MainCamera->ForceShowAllPlayer(false);
    if (IsHotSeat()) {
        ToTimedSuddenDeath();
    } else {
        LineUpContenders();
    }
    PlaySound("UI_InGame_SuddenDeathAnnounced");
    WaitForCharactersToClear();

    for (const auto& contender : Contenders()) {
        if (contender->IsLocalPlayer() && TouchPanel::Instance())
            TouchPanel::Instance()->SetCharacterControlsVisible(true);
    }
}

void VersusControl::LineUpContenders() {
    if (countdownTimer > 0) {
        digitalClockInstance->Show();
        digitalClockInstance->ShowSecondsAsTime(countdownTimer);
    }
    MainCamera->ClearTargets();
    const PlayerList contenders = Contenders();
    for (const auto& player : Players()) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character) continue;
        if (Contains(contenders, player)) {
            if (player->IsLocalPlayer()) resetPlayerCharacter(*character);
            character->Waiting = true;
            MainCamera->AddTarget(*character);
        } else if (player->IsLocalPlayer()) {
            character->RemoveSuccess();
            character->Disable(true);
        }
    }
    ShowAllUnlessFollowing();
}

void VersusControl::resetPlayerCharacter(Character& character) {
    constexpr float kNearTheStart = 10;
    const Vec3 start = LevelLayout->GetSpawnPosition(0);
    std::vector<Vec2> inTheWay;
    for (const auto& player : Players()) {
        const Ref<Character> other = player->CharacterInstance;
        if (!other || other == &character || !Modifiers::Instance().PlayerPlayerCollisions()) continue;
        const Vec2 position = other->SceneObject().Position2D();
        if (Distance(position, XY(start)) < kNearTheStart) inTheWay.push_back(position);
    }

    character.Disable(false);
    character.PositionCharacter(WithZ(StepClearOf(inTheWay, XY(start)), start.z), false);
    character.Enable(true);
    character.StartInvincibleTimer(1);
    Puff(character);
}

void VersusControl::DoSuddenDeath() {
    GameIntensityLevel = 1;
    if (suddenDeathDecided) return;
    for (const auto& player : Players()) {
        if (player->InPhase == GamePhase::SUDDENDEATH) continue;
        return Log::Info("Waiting for {} to enter sudden death", EnumName(player->PickedAnimal.Get()));
    }
    if (IsHotSeat()) return DoTimedSuddenDeath();
    if (waitingForCharacters) return;

    if (readyTimer <= WaitTime) {
        readyTimer += Time::UnscaledDelta();
        suddenDeathMessageInstance->Show();
        for (const auto& player : Players()) {
            if (player->CharacterInstance && player->IsLocalPlayer()) player->CharacterInstance->Waiting = true;
        }
    } else if (!runStarted) {
        StartSuddenDeathRun();
    }
    if (CountDownSuddenDeath()) WatchRace();
}

void VersusControl::StartSuddenDeathRun() {
    suddenDeathMessageInstance->Hide(false);
    for (const auto& player : Players()) {
        if (!player->CharacterInstance) continue;
        player->CharacterInstance->Waiting = false;
        GiveStartInvincibility(*player->CharacterInstance);
    }
    GiveGoSignal();
}

bool VersusControl::CountDownSuddenDeath() {
    if (countdownTimer <= 0) return true;
    countdownTimer = std::max(countdownTimer - Time::UnscaledDelta(), 0.0f);
    digitalClockInstance->ShowSecondsAsTime(countdownTimer);
    if (countdownTimer > 0 || !HasAuthority()) return true;
    RpcSetCountdown(0);
    nextPhase = GamePhase::END;
    return false;
}

void VersusControl::WatchRace() {
    const PlayerList contenders = Contenders();
    int deadContenders = 0;
    for (const auto& player : contenders) {
        const Ref<Character> character = player->CharacterInstance;
        if (!character || !character->Enabled()) continue;
        if (suddenDeathDecided) {
            character->Waiting = true;
        } else if (character->success && runStarted) {  // before that, it is the last round's
            ScoreKeeper::Instance().AddPointsDirectly(player, 1);
            DeclareRaceWinner(*player);
        } else if (character->dead) {
            ++deadContenders;
            if (player->IsLocalPlayer() && AllowRespawn && character->LocallyDead) resetPlayerCharacter(*character);
        }
    }

    if (suddenDeathDecided) return;
    if (contenders.empty()) {
        suddenDeathDecided = true;
        fadeToLobby();
    } else if (contenders.size() == 1) {
        DeclareRaceWinner(*contenders.front());
    } else if (HasAuthority() && runStarted && deadContenders == Count(contenders)) {
        ToSuddenDeath();
    }
}

void VersusControl::DeclareRaceWinner(GamePlayer& player) {
    Log::Info("there's a winner: {}", EnumName(player.PickedAnimal.Get()));
    suddenDeathDecided = true;
    winner = player;
    if (HasAuthority()) nextPhase = GamePhase::END;
}

// Sudden death by turns, against the clock

void VersusControl::ToTimedSuddenDeath() {
    Log::Info("To timed sudden death!");
    RemoveAbsent(WinnerQueue);
    if (WinnerQueue.empty()) WinnerQueue = Contenders();
    if (WinnerQueue.empty()) return;

    // Only the head of the queue is listened to.
    GamePlayer& runner = *WinnerQueue.front();
    std::rotate(PlayerQueue.begin(), std::find(PlayerQueue.begin(), PlayerQueue.end(), &runner), PlayerQueue.end());
    runner.CharacterInstance->Disable(true);
    PrepareTurn(runner);
}

void VersusControl::DoTimedSuddenDeath() {
    if (Contenders().empty()) {
        suddenDeathDecided = true;
        return fadeToLobby();
    }
    if (WinnerQueue.empty() || !WinnerQueue.front()) return ToSuddenDeath();
    GamePlayer& runner = *WinnerQueue.front();
    Character& character = *runner.CharacterInstance;

    runTime += Time::UnscaledDelta();
    if (!runStarted && acceptDown) {
        digitalClockInstance->Show();
        suddenDeathMessageInstance->Hide(false);
        character.Waiting = false;
        GiveGoSignal();
    } else if (!runStarted) {
        suddenDeathMessageInstance->IsTimer = true;
        suddenDeathMessageInstance->Show();
        character.Waiting = true;
        runTime = 0;
    }
    digitalClockInstance->ShowSecondsAsTime(runTime);
    if (character.success || character.dead) EndTimedTurn(runner);
}

void VersusControl::EndTimedTurn(GamePlayer& runner) {
    Character& character = *runner.CharacterInstance;
    if (character.dead) character.SpectatorImage->SetState(Spectator::SpectatorState::DEAD);
    if (character.success) Log::Info("{} vs. {}", runTime, fastestTime);
    if (character.success && runTime < fastestTime) {
        suddenDeathMessageInstance->TimeToBeat = fastestTime = runTime;
        winOrder = {runner};
    }

    Remove(WinnerQueue, runner);
    RemoveAbsent(winOrder);
    if (WinnerQueue.empty() && !winOrder.empty()) {
        Log::Info("Sudden death over");
        for (const auto& player : Players()) ArrangeSpectator(*player, true);
        return DeclareRaceWinner(*winOrder.front());
    }
    character.Disable(true);
    MainCamera->RemoveTarget(character);
    ToSuddenDeath();
}

// The end

void VersusControl::SetupEnd() {
    GameControl::SetupEnd();
    MainCamera->ClearTargets();
    suddenDeathMessageInstance->Hide(false);

    OrderedMap<Ref<GamePlayer>, int> scores;
    for (const auto& player : Players()) {
        scores[player] = ScoreKeeper::Instance().GetPlayerTotal(player);
        if (!winner && player->CharacterInstance && player->CharacterInstance->success) winner = player;
    }
    GameEventManager::SendEvent(GameResultsEvent(scores));
    if (HasAuthority()) RpcSetWinner(winner ? Ref<GameObject>(winner->SceneObject()) : nullptr);
    StartRoutine(waitForWinnerSet());
}

void VersusControl::OnSetWinner(Ref<GameObject> playerObject) {
    hostsWinner = playerObject ? playerObject->GetComponent<GamePlayer>() : nullptr;
    winnerSet = true;
}

Routine VersusControl::waitForWinnerSet() {
    while (!winnerSet) co_await NextFrame();
    if (CleanUpStarted) co_return;
    winner = hostsWinner && hostsWinner->CharacterInstance ? hostsWinner : nullptr;
    if (winner) {
        PresentWinner(*winner->CharacterInstance);
    } else {
        Log::Info("Tie game!");
        if (LevelLayout->Goal) MainCamera->AddTarget(*LevelLayout->Goal);
        if (HasAuthority()) {
            WinTime = kTieTime;
            RpcShowLastTurnMessage(-1);
        }
    }
    resultShown = true;
    PlaySound("UI_InGame_VictoryScreen_ZoomIn");
    PlaySound("MUS_Victory");
}

void VersusControl::PresentWinner(Character& character) {
    const Animals animal = character.AnimalType;
    Log::Info("{}  WINS", EnumName(animal));
    const auto& spots = VictorySpotsOf(character);
    if (!spots.empty()) {
        character.PositionCharacter(spots.front()->Position(), true);
        MainCamera->AddTarget(*spots.front());
    }
    character.Enable(true);
    character.Ready = true;
    MainCamera->AddTarget(character);

    if (HasAuthority()) {
        RpcIncrementCharacterWins(static_cast<int>(animal));
        if (!ScoreKeeper::Instance().SpecialPointCheck(*winner)) RpcBackToBasicAchievement(winner->networkNumber);
    }
    // Players at one device have no names of their own, only their seats' ("Player 1"); the banner then names the
    // animal alone.
    const bool online = LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame;
    const std::string name = online ? winner->playerName.Get() : std::string();
    winMessageInstance->SetWinnerNameSprite(character.LocalizedNameWinMessage(), animal, winner->IsWearingSkin(),
                                            name.empty() ? std::string() : Translate("InGameText/Winner Is", name));
    lastRounds.lastRoundsMode = false;
}

void VersusControl::DoEnd() {
    // The banner waits for the round's board to have gone, so that it is not seen behind it.
    const GraphScoreBoard& board = *graphScoreBoardInstance;
    if (resultShown && winner && !board.DrawingScore && board.ActuallyHidden()) winMessageInstance->Show();
    winTimer += Time::UnscaledDelta();
    if (winTimer <= WinTime) return;
    PrepareToLeave();
    fadeToLobby();
    if (HasAuthority()) nextPhase = GamePhase::WAIT;
}

void VersusControl::OnIncrementCharacterWins(int characterSpriteNumber) {
    const auto save =
        StatTracker::Instance().GetSaveFileDataForAnimal(static_cast<Animals>(characterSpriteNumber), true);
    if (save) save->IncrementStat("CharacterWins", characterSpriteNumber);
}

void VersusControl::OnBackToBasicAchievement(int networkNumber) {
    const auto save = StatTracker::Instance().GetSaveFileDataFromNetworkNumber(networkNumber, true);
    if (save) AchievementChecker::Instance().Back_to_the_Basics_AchievementUnlock(*save);
}

void VersusControl::sendEndAnalytics() {
    const ScoreKeeper& keeper = ScoreKeeper::Instance();
    std::vector<int> totals;
    for (const auto& player : Players()) totals.push_back(keeper.GetPlayerTotal(player));
    std::sort(totals.begin(), totals.end());

    for (const auto& player : Players()) {
        const auto member = LobbyManager::Instance()->GetLobbyPlayer(player->networkNumber);
        if (!member || !player->IsLocalPlayer()) continue;
        const int score = keeper.GetPlayerTotal(player);
        AnalyticEvent::PlayerRankingEvent(MatchGuid, IndexOf(totals, score), score, member->SkillMean,
                                          member->SkillStdDev);
    }
    if (HasAuthority()) {
        const int spread = totals.empty() ? 0 : std::max(maxScore() - totals.front(), 0);
        AnalyticEvent::MatchEndHostEvent(MatchGuid, spread, kicks, quits - kicks, Scenes::TimeSinceLoad(), roundNumber,
                                         static_cast<bool>(winner));
    }
    AnalyticEvent::MatchEndClientEvent(MatchGuid, ZoomCamera::GlobalCameraTime, ZoomCamera::LocalCameraTime);
}

}  // namespace tarnwick
