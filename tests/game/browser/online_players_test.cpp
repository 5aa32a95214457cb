/*
 * Drives the tablet's screen of online players in a hosted lobby and checks its rows, its kick
 * votes and its report form. Each test hosts first, joins its devices and then opens the screen,
 * whose rows carry the players' network numbers. Votes and connection quality reach the rows as
 * network message events, while kicks and reports start from calls on the screen. Which players
 * were reported is kept by UserReports for the session, apart from the form, which the screen
 * holds only while it is open.
 */
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/browser/connection_quality_bars.h"
#include "game/browser/tablet_online_player.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/browser/user_reports.h"
#include "game/net/player_manager.h"
#include "game/services/backend_request.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_text_label.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

class OnlinePlayersTest : public HostedTest {
public:
    // The palette's object must exist before the screen, which is instantiated with it. The frames
    // that follow give the screen time to fill its rows, since tests index activePlayerSlots
    // straight away.
    TabletOnlinePlayersScreen& OpenScreen() {
        // The tablet's palette.
        GameObject& tablet = GameObject::Create("Tablet");
        tablet.AddComponent<TabletColorScheme>();
        auto& screen = Instantiate<TabletOnlinePlayersScreen>(Templates::Get("Tablet/OnlinePlayersScreen"), tablet);
        RunFrames(3);
        return screen;
    }

    // Keeps the order of the rows, so a comparison checks both who is listed and in which order.
    static std::vector<int> Numbers(const TabletOnlinePlayersScreen& screen) {
        std::vector<int> numbers;
        for (const auto& row : screen.activePlayerSlots) numbers.push_back(row->networkNumber);
        return numbers;
    }

    // Hands the message straight to the event manager's listeners, so no joined device has to send
    // it. The id is read from the message's own type, once decay_t has stripped the const and the
    // reference.
    static void Receive(const auto& message) {
        using Message = std::decay_t<decltype(message)>;
        GameEventManager::SendEvent(NetworkMessageReceivedEvent({Message::kId}, message));
    }
};

TEST_F(OnlinePlayersTest, RowsFollowThePlayersAndVotesNeedTwoFewerThanTheDevices) {
    HostOnline();
    // Three machines, one of them with two players: four rows, but the host asks for one vote.
    auto pair = JoinDevice(2), other = JoinDevice();
    TabletOnlinePlayersScreen& screen = OpenScreen();
    ASSERT_EQ(Numbers(screen), (std::vector{1, 2, 3, 4}));
    // Votes are counted by device and not by player: 3 connections - 2 = 1, where the four rows
    // would have given 2.
    ASSERT_EQ(lobby->NumActiveConnections() - 2, 1);

    Receive(MsgUpdateVoteKickCounts{4, 1});
    // Rows stand in the order of the network numbers, so player 4 is at index 3.
    TabletOnlinePlayer& voted = *screen.activePlayerSlots[3];
    EXPECT_EQ(voted.voteKickCountText->GetText(), "(1/1)");
    // Forces the slots to be brought up to date again; the vote count must outlast that and not
    // depend on a new message.
    screen.playerSlotsDirty = true;
    RunFrames();
    EXPECT_EQ(voted.voteKickCountText->GetText(), "(1/1)");
    // A count of zero hides the label, so "(0/1)" is not shown.
    Receive(MsgUpdateVoteKickCounts{4, 0});
    EXPECT_FALSE(voted.voteKickCountText->SceneObject().ActiveSelf());

    Receive(MsgConnectionQuality{3, ConnectionQuality::POOR});
    EXPECT_EQ(screen.activePlayerSlots[2]->connectionQualityBars->quality, ConnectionQuality::POOR);

    // Letting go of the handles makes both devices leave. The rows go some frames later, so the
    // loop waits for a single row but gives up after 600 rounds, and the final check then fails
    // instead of hanging.
    pair.reset();
    other.reset();
    for (int frame = 0; frame < 600 && Numbers(screen).size() > 1; ++frame) RunFrames();
    EXPECT_EQ(Numbers(screen), std::vector{1});
}

// The host and three devices make 4 connections, so a kick needs 4 - 2 = 2 votes and the target is
// still there for the second round.
TEST_F(OnlinePlayersTest, AVoteCastTwiceIsTakenBack) {
    HostOnline();
    // Enough of them that one vote kicks nobody.
    auto first = JoinDevice(), second = JoinDevice(), third = JoinDevice();
    EnterLevel("BareLevel", {first.get(), second.get(), third.get()});
    TabletOnlinePlayersScreen& screen = OpenScreen();
    // The log has to exist before the first vote, because it can only hold events sent while it
    // listens.
    EventLog<NetworkMessageReceivedEvent> received;
    for (int vote = 0; vote < 2; ++vote) {
        screen.ShowKickPrompt(1, *lobby->GetLobbyPlayer(2));
        screen.OnKickPromptConfirm(nullptr);
        // Gives the vote time to be received before the prompt opens again, so that the second
        // confirmation is taken as a withdrawal.
        RunFrames(2);
    }
    std::vector<bool> votes;
    for (const auto& event : received.events) {
        // Read gives null for messages of other types, which keeps the rest of the lobby's traffic
        // out of the list.
        if (const auto* vote = event.Read<MsgVoteToKick>()) votes.push_back(vote->voteToKick);
    }
    EXPECT_EQ(votes, (std::vector{true, false}));
    // -1 means that no kick is waiting for an answer.
    EXPECT_EQ(screen.kickingPlayerNetworkNumber, -1);
}

TEST_F(OnlinePlayersTest, APlayerIsReportedOnlyOnceAndBackLeavesTheForm) {
    HostOnline();
    auto device = JoinDevice();
    TabletOnlinePlayersScreen& screen = OpenScreen();
    LobbyPlayer& reporter = *lobby->GetLobbyPlayer(1);
    LobbyPlayer& reported = *lobby->GetLobbyPlayer(2);
    reported.platformUniqueID = "40001";
    reported.accountId = "bob-account";

    screen.OpenReportDialog(reporter, reported, "Bob");
    ASSERT_TRUE(screen.reportInformation);
    screen.SetReportReason(UserReports::ReportReason::Cheating);
    EXPECT_EQ(screen.reportInformation->reportReason, UserReports::ReportReason::Cheating);
    // Back reports that it handled the press and drops the form without sending it, so the player
    // can still be reported below.
    EXPECT_TRUE(screen.OnPressBack(nullptr));
    EXPECT_FALSE(screen.reportInformation);

    screen.OpenReportDialog(reporter, reported, "Bob");
    screen.OnClickConfirmReport(nullptr);
    // No frame has run since the confirmation, so the button must be disabled by the confirmation
    // itself.
    EXPECT_TRUE(screen.activePlayerSlots[1]->reportButton->disabled);
    // For a player already reported, opening does nothing: no form is made and the number stays at
    // -1.
    screen.OpenReportDialog(reporter, reported, "Bob");
    EXPECT_FALSE(screen.reportInformation);
    EXPECT_EQ(screen.reportedNetworkNumber, -1);
}

TEST_F(OnlinePlayersTest, AReportNamesTheDevicesAccountAndTheSeatOfOneOfItsGuests) {
    HostOnline();
    auto couch = JoinDevice(2), other = JoinDevice();
    TabletOnlinePlayersScreen& screen = OpenScreen();
    LobbyPlayer& reporter = *lobby->GetLobbyPlayer(1);
    LobbyPlayer& main = *lobby->GetLobbyPlayer(2);
    LobbyPlayer& guest = *lobby->GetLobbyPlayer(3);
    LobbyPlayer& stranger = *lobby->GetLobbyPlayer(4);
    // Only a device's main player carries its account; its guest shares the device's id, at the second seat.
    main.localNumber = 1;
    guest.localNumber = 2;
    reporter.platformUniqueID = "40001";
    main.platformUniqueID = guest.platformUniqueID = "40002";
    stranger.platformUniqueID = "40003";
    main.accountId = "couch-account";
    guest.accountId = "";
    stranger.accountId = "";
    // The accounts changed after the screen was opened, so its buttons need frames to catch up.
    RunFrames(2);
    // Nobody on the stranger's device signed in, so no account answers for the stranger.
    EXPECT_TRUE(screen.activePlayerSlots[3]->reportButton->disabled);
    screen.OpenReportDialog(reporter, stranger, "Cy");
    EXPECT_FALSE(screen.reportInformation);

    screen.OpenReportDialog(reporter, guest, "Bob 2");
    ASSERT_TRUE(screen.reportInformation);
    screen.SetReportReason(UserReports::ReportReason::DisruptiveBehavior);
    screen.reportInformation->reportChatlog = "10:01 <Bob> first\n10:02 <Bob> second\n";
    // Builds the request from the open form without sending it, so its fields can be read here.
    const LogEventRequest request = UserReports::ReportRequest(*screen.reportInformation);
    const BackendDataPtr data = request.request.GetObject("scriptData");
    ASSERT_TRUE(data);
    EXPECT_EQ(request.request.GetString("eventKey"), "players/report");
    // The guest has no account, so the report names that of the main player with the same platform
    // id, "40002". The seat, 2, is the guest's own localNumber and tells the two apart.
    EXPECT_EQ(data->GetString("reportedID"), "couch-account");
    EXPECT_EQ(data->GetNumber("reportedSeat"), 2);
    EXPECT_EQ(data->GetNumber("reportReason"), 2);
    ASSERT_TRUE(data->GetStringList("chatLog"));
    // The chat text is split at its line breaks, and the last break adds no empty entry.
    EXPECT_EQ(*data->GetStringList("chatLog"), (std::vector<std::string>{"10:01 <Bob> first", "10:02 <Bob> second"}));

    screen.OnClickConfirmReport(nullptr);
    // Guest and main player share a platform id, yet only the guest is marked. A record kept by
    // device alone would wrongly disable the main player's button too.
    EXPECT_TRUE(UserReports::PlayerReportedThisSession(guest));
    EXPECT_FALSE(UserReports::PlayerReportedThisSession(main));
    RunFrames(2);
    EXPECT_TRUE(screen.activePlayerSlots[2]->reportButton->disabled);
    EXPECT_FALSE(screen.activePlayerSlots[1]->reportButton->disabled);
    UserReports::ClearReportedUserLog();
    EXPECT_FALSE(UserReports::PlayerReportedThisSession(guest));
}

}  // namespace
}  // namespace tarnwick
