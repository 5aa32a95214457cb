/*
 * Drives the lobby's helper components with the events and calls they react to, and reads the
 * result from the shared game state, from labels and from window visibility. The point counter is
 * led through two games in a row, where each step's gain depends on what came before, so the order
 * of its checks matters. The display tests cover the join indicators on a local host and the
 * objects that behave differently on a client.
 */
#include "content/net/join_indicator.h"
#include "engine/net/net_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/net/disable_on_client.h"
#include "game/net/lobby_point_counter.h"
#include "game/net/lobby_waiting_text.h"
#include "game/net/player_join_indicator.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using PointCounterTest = HostedTest;
using LobbyDisplayTest = HostedTest;

TEST_F(PointCounterTest, FollowsALobbyThroughTwoGames) {
    HostOnline();
    LobbyPointCounter& counter = *lobby->GetComponent<LobbyPointCounter>();
    // Returns what a single event adds to the lobby score, so that each step is checked without
    // adding up all those before it.
    const auto gainFrom = [](GameEvent&& e) {
        const int before = GameState::Instance().lastLobbyScore;
        GameEventManager::SendEvent(e);
        return GameState::Instance().lastLobbyScore - before;
    };
    const auto start = [] { return GameStartEvent(GameMode::PARTY, LevelName::FARM, ""); };
    const auto end = [](bool completed) { return GameEndEvent(GameMode::PARTY, LevelName::FARM, true, completed, 1); };
    const auto idle = [](int number) {
        return NetworkMessageReceivedEvent({MsgAFKPlayer::kId}, MsgAFKPlayer{true, number});
    };

    for (const int number : {2, 3, 4}) EXPECT_EQ(gainFrom(NetworkPlayerConnectEvent(1, number)), counter.playerJoins);
    // The same kind of event is worth something else in each phase: here no game has started,
    // further down one has ended, and later one is running.
    EXPECT_EQ(gainFrom(NetworkPlayerDisconnectEvent(4, false)), counter.playerDisconnects);
    EXPECT_EQ(gainFrom(start()), counter.quickGameStart);
    EXPECT_EQ(gainFrom(idle(3)), counter.afkPenalty);
    // Player 3 already has the penalty for being idle and gets it only once. The numbers 0, 6 and
    // -1 belong to no seat.
    for (const int number : {3, 0, 6, -1}) EXPECT_EQ(gainFrom(idle(number)), 0) << number;
    // Kicking an idle player gives the penalty back first. Over both events player 3 costs exactly
    // playerKickedFromGame, and not the sum of the two.
    EXPECT_EQ(gainFrom(NetworkPlayerDisconnectEvent(3, true)), counter.playerKickedFromGame - counter.afkPenalty);
    EXPECT_EQ(gainFrom(RoundCompleteEvent(true)), counter.pointsRoundWithWinner);
    EXPECT_EQ(gainFrom(end(true)), counter.pointsGameComplete);
    EXPECT_EQ(gainFrom(NetworkPlayerDisconnectEvent(2, false)), counter.playerDisconnectsAfterGame);

    // One full minute goes by, which adds perMinute once to the play speed and makes the next
    // start count as a slow one.
    RunSeconds(61);
    EXPECT_EQ(counter.playSpeed, counter.quickGameStart + counter.perMinute);
    EXPECT_EQ(gainFrom(start()), counter.slowGameStart);
    EXPECT_EQ(gainFrom(NetworkPlayerDisconnectEvent(1, false)), counter.playerDisconnectsDuringGame);
    // A game that ends without being completed counts as ended by the host and earns no points for
    // completion.
    EXPECT_EQ(gainFrom(end(false)), counter.matchEndedByHost);
}

TEST_F(PointCounterTest, CarriesOnlyAMildlyBadScoreAndPublishesNothingLocally) {
    HostLocally();
    LobbyPointCounter& counter = *lobby->GetComponent<LobbyPointCounter>();
    // The first number is the score the last lobby left, the second what Reset() keeps of it. Only
    // -50 is carried over: -100 is too bad and 20 is not negative. The live score restarts from 0
    // in each case.
    for (const auto& [last, carried] : {std::pair{-50, -50}, {-100, 0}, {20, 0}}) {
        GameState::Instance().lastLobbyScore = last;
        counter.Reset();
        EXPECT_EQ(counter.previousScore, carried);
        EXPECT_EQ(GameState::Instance().lastLobbyScore, 0);
    }
}

TEST_F(LobbyDisplayTest, AJoinIndicatorFollowsItsPlayerAndAdvisesOnlyWhileTheyChoose) {
    using State = PlayerJoinIndicator::IndicatorState;
    HostLocally();
    const Template slot = Templates::Register("Slot", [](GameObject& root) {
        AddScreenCanvas(root);
        for (const int number : {1, 2}) AddJoinIndicator(root, number, Placement::Fill());
    });
    // The slots were added in the order 1, 2, so index 0 is the indicator of player 1.
    const auto indicators = Instantiate(slot).GetComponentsInChildren<PlayerJoinIndicator>();
    for (const auto& indicator : indicators) NetHost::Spawn(indicator->SceneObject());
    PlayerJoinIndicator& mine = *indicators[0];
    const auto advising = [] { return GameEntry::ui->GetWindowVisible(UIWindowId::UICommonWindow); };
    RunFrames(2);

    // The second indicator switches to the same state without opening the advice window, which
    // only player 1's indicator does.
    indicators[1]->ChooseCharacterEnabled(true);
    EXPECT_FALSE(advising());
    mine.ChooseCharacterEnabled(true);
    EXPECT_TRUE(advising() && mine.chooseCharacter->IsEnabled() && !mine.newPress->IsEnabled());

    mine.PickLevelEnabled();
    mine.SetAnimalName(Animals::SHEEP, false);
    // Once the indicator has moved on to picking a level, a late call to choose a character must
    // not pull it back. The change of language must keep the state as well, and still leave a name
    // on the label.
    mine.ChooseCharacterEnabled(true);
    GameEventManager::SendEvent(LanguageChangeEvent("English"));
    EXPECT_EQ(mine.state, State::PICKLEVEL);
    EXPECT_FALSE(advising() || mine.animalName->text.empty());
    mine.ReadyEnabled();
    // Switching the choice off must not hide the ready sign, which has replaced it by now.
    mine.ChooseCharacterEnabled(false);
    EXPECT_TRUE(mine.ready->IsEnabled());

    NetWriter writer;
    mine.WriteState(writer, NetComponent::StateForm::Full);
    // The full state is the colour, the animal and the indicator's state, in this order.
    EXPECT_EQ(writer.Data(), Encode(colors::kWhite, Animals::SHEEP, State::READY));
    EXPECT_THAT(LocalizationManager::MissingTerms(), testing::IsEmpty());
}

// With a scripted host on the other end this machine is the client, so the host's object switches
// itself off within a few frames.
TEST_F(LobbyDisplayTest, AClientHidesTheHostsObjectsAndTheWaitingTextTurnsIntoTheAddress) {
    const auto host = JoinScriptedHost();
    auto& hostOnly = Spawn<DisableOnClient>();
    auto& waiting = Spawn<LobbyWaitingText>();
    waiting.ipLabel = AddText(waiting.SceneObject(), "Label", "", 20);
    waiting.isHost = true;
    RunFrames(3);
    EXPECT_FALSE(hostOnly.IsActiveAndEnabled());
    // As long as no address is known, the label shows the translated waiting text. The address
    // replaces it on the next frame.
    EXPECT_EQ(waiting.ipLabel->text, Translate("Title/GatheringNetwork"));
    waiting.externalIP = "10.0.0.1";
    RunFrames();
    EXPECT_EQ(waiting.ipLabel->text, "10.0.0.1");
}

}  // namespace
}  // namespace tarnwick
