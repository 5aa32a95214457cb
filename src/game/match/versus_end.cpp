// The end of the match: the winner's banner, or a tie, and the way back to the hub.

#include "game/match/versus_end.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/blocks/level.h"
#include "game/character/character.h"
#include "game/core/events/match_events.h"
#include "game/input/zoom_camera.h"
#include "game/match/sudden_death_message.h"
#include "game/match/versus_control.h"
#include "game/match/win_message.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player_saves.h"
#include "game/party/graph_score_board.h"
#include "game/party/score_keeper.h"
#include "game/platform/analytic_event.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_file_data.h"

namespace tarnwick {
namespace {

// In seconds. It replaces winTime on a tie, but winTimer is not restarted then, so the time spent
// waiting for the host's word counts towards it.
constexpr float kTieTime = 4;

}  // namespace

void VersusEnd::Enter() {
    m.mainCamera->ClearTargets();
    m.suddenDeathMessageInstance->Hide(false);

    OrderedMap<Ref<GamePlayer>, int> scores;
    for (const auto& player : m.Players()) {
        scores[player] = ScoreKeeper::Instance().GetPlayerTotal(player);
        // A match that comes here without a winner, as after a sudden death, takes the first
        // player whose character made it. This is each machine's own view, and WaitForWinner later
        // replaces it with the host's.
        if (!m.winner && player->characterInstance && player->characterInstance->success) m.winner = player;
    }
    GameEventManager::SendEvent(GameResultsEvent(scores));
    if (m.HasAuthority()) m.rpcSetWinner(m.winner ? Ref<GameObject>(m.winner->SceneObject()) : nullptr);
    m.StartRoutine(WaitForWinner());
}

// An empty object stands for a tie, so the empty winner cannot also mean "not heard yet";
// winnerSet tells the two apart and is raised last, once hostsWinner can be read.
void VersusEnd::OnSetWinner(Ref<GameObject> playerObject) {
    hostsWinner = playerObject ? playerObject->GetComponent<GamePlayer>() : nullptr;
    m.winnerSet = true;
}

Routine VersusEnd::WaitForWinner() {
    while (!m.winnerSet) co_await NextFrame();
    // The match may have been torn down while this routine was waiting, so this is asked before
    // anything of the match is touched.
    if (m.cleanUpStarted) co_return;
    // A winner whose character is gone cannot be shown, and the match is then presented as a tie
    // on this machine.
    m.winner = hostsWinner && hostsWinner->characterInstance ? hostsWinner : nullptr;
    if (m.winner) {
        PresentWinner(*m.winner->characterInstance);
    } else {
        Log::Info("Tie game!");
        if (m.levelLayout->goal) m.mainCamera->AddTarget(*m.levelLayout->goal);
        if (m.HasAuthority()) {
            m.winTime = kTieTime;
            m.rpcShowLastTurnMessage(-1);
        }
    }
    // Step holds the banner back until this is set, since m.winner may still be this machine's own
    // guess before that.
    resultShown = true;
    m.PlaySound("UI_InGame_VictoryScreen_ZoomIn");
    m.PlaySound("MUS_Victory");
}

// Needs m.winner to be set already, as it is dereferenced below. Where there is no victory spot
// the character stays where it stands and the camera follows it alone.
void VersusEnd::PresentWinner(Character& character) {
    const Animals animal = character.animalType;
    const GamePlayer& winner = *m.winner;
    Log::Info("{}  WINS", EnumName(animal));
    const auto& spots = m.run.VictorySpotsOf(character);
    if (!spots.empty()) {
        character.PositionCharacter(spots.front()->Position(), true);
        m.mainCamera->AddTarget(*spots.front());
    }
    character.Enable(true);
    character.ready = true;
    m.mainCamera->AddTarget(character);

    // Only the host makes these calls, so a win is announced once and not once by every machine.
    if (m.HasAuthority()) {
        m.rpcIncrementCharacterWins(static_cast<int>(animal));
        if (!ScoreKeeper::Instance().SpecialPointCheck(winner)) m.rpcBackToBasicAchievement(winner.networkNumber);
    }
    // Players at one device have no names of their own, only their seats' ("Player 1"); the banner then names the
    // animal alone.
    const bool online = LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame;
    const std::string name = online ? winner.playerName.Get() : std::string();
    m.winMessageInstance->SetWinnerNameSprite(character.LocalizedNameWinMessage(), animal, winner.IsWearingSkin(),
                                              name.empty() ? std::string() : Translate("InGameText/Winner Is", name));
    m.lastRounds.lastRoundsMode = false;
}

void VersusEnd::Step() {
    // The banner waits for the round's board to have gone, so that it is not seen behind it.
    const GraphScoreBoard& board = *m.graphScoreBoardInstance;
    // A tie leaves m.winner empty, so no banner comes up, and only the timer below leads out of
    // the phase.
    if (resultShown && m.winner && !board.drawingScore && board.ActuallyHidden()) m.winMessageInstance->Show();
    m.winTimer += Time::UnscaledDelta();
    if (m.winTimer <= m.winTime) return;
    m.PrepareToLeave();
    m.FadeToLobby();
    if (m.HasAuthority()) m.phases.GoTo(GamePhase::WAIT);
}

void VersusEnd::OnIncrementCharacterWins(int characterSpriteNumber) {
    const auto save = SaveOfAnimal(static_cast<Animals>(characterSpriteNumber), true);
    if (save) save->IncrementStat("CharacterWins", characterSpriteNumber);
}

void VersusEnd::OnBackToBasicAchievement(int networkNumber) {
    const auto save = SaveOfNetworkPlayer(networkNumber, true);
    if (save) AchievementChecker::Instance().BackToTheBasicsAchievementUnlock(*save);
}

// Each machine reports the ranking of its own local players, so nobody is reported twice; the
// summary of the match comes from the host alone.
void VersusEnd::SendAnalytics() const {
    const ScoreKeeper& keeper = ScoreKeeper::Instance();
    std::vector<int> totals;
    for (const auto& player : m.Players()) totals.push_back(keeper.GetPlayerTotal(player));
    // Sorted upwards, so that front() is the lowest total for the spread below, and a higher index
    // means a better score: among 5, 9 and 12, a score of 12 has index 2.
    std::sort(totals.begin(), totals.end());

    for (const auto& player : m.Players()) {
        const auto member = LobbyManager::Instance()->GetLobbyPlayer(player->networkNumber);
        if (!member || !player->IsLocalPlayer()) continue;
        const int score = keeper.GetPlayerTotal(player);
        AnalyticEvent::PlayerRankingEvent(m.matchGuid, IndexOf(totals, score), score, member->skillMean,
                                          member->skillStdDev);
    }
    if (m.HasAuthority()) {
        // How far the last player stayed below MaxScore: 25 with a lowest total of 10 gives 15. It
        // is held at 0 when even the lowest total is above that, and is 0 without players.
        const int spread = totals.empty() ? 0 : std::max(m.MaxScore() - totals.front(), 0);
        AnalyticEvent::MatchEndHostEvent(m.matchGuid, spread, m.kicks, m.quits - m.kicks, Scenes::TimeSinceLoad(),
                                         m.roundNumber, static_cast<bool>(m.winner));
    }
    AnalyticEvent::MatchEndClientEvent(m.matchGuid, ZoomCamera::globalCameraTime, ZoomCamera::localCameraTime);
}

}  // namespace tarnwick
