// The end of the match: the winner's banner, or a tie, and the way back to the hub.

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/input/zoom_camera.h"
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

// Ends the match in two stages: SetupEnd settles the scores and has the authority announce the
// winner, then waitForWinnerSet holds each machine until that answer arrives and shows either the
// winner or a tie. DoEnd meanwhile runs every frame, bringing up the banner once the result is
// ready and leaving for the lobby when WinTime has passed. The flags winnerSet and resultShown
// link the stages, so they must be raised in that order.
constexpr float kTieTime = 4;

}  // namespace

void VersusControl::SetupEnd() {
    GameControl::SetupEnd();
    MainCamera->ClearTargets();
    suddenDeathMessageInstance->Hide(false);

    OrderedMap<Ref<GamePlayer>, int> scores;
    for (const auto& player : Players()) {
        scores[player] = ScoreKeeper::Instance().GetPlayerTotal(player);
        // A winner decided earlier is kept. Otherwise the first player in order whose character
        // has succeeded is taken, and if there is none the winner stays null, which is announced
        // as a tie.
        if (!winner && player->CharacterInstance && player->CharacterInstance->success) winner = player;
    }
    GameEventManager::SendEvent(GameResultsEvent(scores));
    if (HasAuthority()) RpcSetWinner(winner ? Ref<GameObject>(winner->SceneObject()) : nullptr);
    StartRoutine(waitForWinnerSet());
}

void VersusControl::OnSetWinner(Ref<GameObject> playerObject) {
    hostsWinner = playerObject ? playerObject->GetComponent<GamePlayer>() : nullptr;
    // A null winner is a valid answer, so a separate flag is needed to tell a tie from an answer
    // that has not come yet.
    winnerSet = true;
}

Routine VersusControl::waitForWinnerSet() {
    while (!winnerSet) co_await NextFrame();
    // The scene may have begun to be torn down during the wait, so nothing in it is touched after
    // that.
    if (CleanUpStarted) co_return;
    // The host's answer replaces the local finding, so all machines show the same result. A winner
    // without a character counts as a tie, because PresentWinner needs the character.
    winner = hostsWinner && hostsWinner->CharacterInstance ? hostsWinner : nullptr;
    if (winner) {
        PresentWinner(*winner->CharacterInstance);
    } else {
        Log::Info("Tie game!");
        if (LevelLayout->Goal) MainCamera->AddTarget(*LevelLayout->Goal);
        if (HasAuthority()) {
            // DoEnd compares its timer with this. The timer also counts the frames spent waiting
            // for the host's answer.
            WinTime = kTieTime;
            RpcShowLastTurnMessage(-1);
        }
    }
    // Raised only after PresentWinner has filled in the banner, so DoEnd cannot show it with its
    // text unset.
    resultShown = true;
    PlaySound("UI_InGame_VictoryScreen_ZoomIn");
    PlaySound("MUS_Victory");
}

void VersusControl::PresentWinner(Character& character) {
    const Animals animal = character.AnimalType;
    Log::Info("{}  WINS", EnumName(animal));
    // The winner is moved to the first victory spot, if there is one, and the camera frames both;
    // without spots the character stays where it is.
    const auto& spots = run.VictorySpotsOf(character);
    if (!spots.empty()) {
        character.PositionCharacter(spots.front()->Position(), true);
        MainCamera->AddTarget(*spots.front());
    }
    character.Enable(true);
    character.Ready = true;
    MainCamera->AddTarget(character);

    // Only the authority sends these, so that each win is announced once and not once per machine.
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
    // Unscaled, so a changed time scale does not stretch or shorten the ending.
    winTimer += Time::UnscaledDelta();
    if (winTimer <= WinTime) return;
    PrepareToLeave();
    fadeToLobby();
    if (HasAuthority()) nextPhase = GamePhase::WAIT;
}

void VersusControl::OnIncrementCharacterWins(int characterSpriteNumber) {
    // The number is the animal's enum value, as PresentWinner sent it, and is cast back to find
    // the save file.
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
    // Ascending, so a player's index in the list is the rank counted from the lowest score: with
    // totals of 10, 25 and 40 the leader's is 2. Equal totals share an index.
    std::sort(totals.begin(), totals.end());

    for (const auto& player : Players()) {
        const auto member = LobbyManager::Instance()->GetLobbyPlayer(player->networkNumber);
        // Each machine reports only its own players, which keeps a ranking from being sent by
        // several machines.
        if (!member || !player->IsLocalPlayer()) continue;
        const int score = keeper.GetPlayerTotal(player);
        AnalyticEvent::PlayerRankingEvent(MatchGuid, IndexOf(totals, score), score, member->SkillMean,
                                          member->SkillStdDev);
    }
    if (HasAuthority()) {
        // How far the last player fell short of the target, never below 0: a target of 100 and a
        // lowest total of 40 give 60. The next call takes kicks out of quits, so the two are
        // reported apart.
        const int spread = totals.empty() ? 0 : std::max(maxScore() - totals.front(), 0);
        AnalyticEvent::MatchEndHostEvent(MatchGuid, spread, kicks, quits - kicks, Scenes::TimeSinceLoad(), roundNumber,
                                         static_cast<bool>(winner));
    }
    AnalyticEvent::MatchEndClientEvent(MatchGuid, ZoomCamera::GlobalCameraTime, ZoomCamera::LocalCameraTime);
}

}  // namespace tarnwick
