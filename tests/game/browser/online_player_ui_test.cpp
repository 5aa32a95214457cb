/*
 * Checks the sheet of online players in the inventory book: which panel sits in which seat, votes
 * to kick, reports and muting. Tests host a session, join simulated devices and only then open the
 * sheet, which builds its panels from the players in the lobby. Presses are made by calling the
 * sheet's or a panel's methods, and answers come back as network messages, so some checks need
 * frames to pass first. The sheet holds one player up for a kick and one report form, which the
 * panels share.
 */
#include "game/browser/online_player_ui.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/connection_quality_bars.h"
#include "game/browser/online_player_ui_system.h"
#include "game/browser/pickable_online_setting_button.h"
#include "game/browser/report_user_dialog.h"
#include "game/browser/user_reports.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/input/touch_controller.h"
#include "game/net/player_manager.h"
#include "game/tablet/dropdown_menu.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

class OnlinePlayerUITest : public HostedTest {
public:
    /// The level's book, whose sheet of players belongs in it once the session is online.
    OnlinePlayerUISystem& OpenSheet() {
        // The book is shown before it is turned to the players' page, with frames between so that
        // its objects get set up. The sheet is then looked for among inactive children too.
        GameObject& holder = GameObject::Create("Holder");
        auto& book = Instantiate<InventoryBook>(Templates::Get("InventoryBook"), holder);
        RunFrames(3);
        book.Show(false);
        book.GotoPage(PageTypes::OnlinePlayersPage);
        RunFrames(3);
        return *book.GetComponentInChildren<OnlinePlayerUISystem>(Search::IncludeInactive);
    }

    /// The network numbers of the panels, slot by slot.
    static std::vector<int> Seats(const OnlinePlayerUISystem& overlay) {
        std::vector<int> numbers;
        for (const auto& slot : overlay.slotPositions) {
            for (const auto& panel : slot->GetComponentsInChildren<OnlinePlayerUI>(Search::IncludeInactive)) {
                numbers.push_back(panel->lobbyPlayer->networkNumber);
            }
        }
        return numbers;
    }

    // Read gives null for a message of another type, so only the votes remain, in the order in
    // which they were received.
    static std::vector<bool> VotesSent(const EventLog<NetworkMessageReceivedEvent>& received) {
        std::vector<bool> votes;
        for (const auto& event : received.events) {
            if (const auto* vote = event.Read<MsgVoteToKick>()) votes.push_back(vote->voteToKick);
        }
        return votes;
    }
};

// Seats run from 1 to 5, so 0 and 6 are the nearest numbers that must be refused. The host has
// number 1 and the devices follow in the order they joined.
TEST_F(OnlinePlayerUITest, PanelsTakeTheSeatsOfTheirNumbersRefuseOthersAndCloseRanks) {
    HostOnline();
    auto first = JoinDevice(), second = JoinDevice(), third = JoinDevice();
    OnlinePlayerUISystem& overlay = OpenSheet();
    ASSERT_EQ(Seats(overlay), (std::vector{1, 2, 3, 4}));

    // A number outside the seats is refused, and so left without a panel.
    LobbyPlayer& last = *lobby->GetLobbyPlayer(4);
    // The panel is removed before the number is changed, while the player can still be found under
    // 4.
    overlay.RemovePlayer(4);
    for (const int outside : {0, 6}) {
        last.networkNumber = outside;
        overlay.AddNewPlayer(last);
    }
    EXPECT_EQ(Logged("Invalid network number!"), 2);
    EXPECT_EQ(overlay.GetNumOnlinePlayerUIs(), 3);
    last.networkNumber = 4;
    overlay.AddNewPlayer(last);
    // Adding the same player again must not make a second panel, which the list of seats would
    // show as a repeated 4.
    overlay.AddNewPlayer(last);
    EXPECT_EQ(Seats(overlay), (std::vector{1, 2, 3, 4}));

    overlay.RemovePlayer(2);
    EXPECT_EQ(Seats(overlay), (std::vector{1, 3, 4}));
    // Removing uses the same range check as adding, and so brings the third log entry.
    overlay.RemovePlayer(7);
    EXPECT_EQ(Logged("Invalid network number!"), 3);

    // The message names player 3, and only that panel's bars may change. Player 4 keeps the GREAT
    // it began with.
    GameEventManager::SendEvent(
        NetworkMessageReceivedEvent({MsgConnectionQuality::kId}, MsgConnectionQuality{3, ConnectionQuality::POOR}));
    EXPECT_EQ(overlay.PanelOf(3)->connectionBars->quality, ConnectionQuality::POOR);
    EXPECT_EQ(overlay.PanelOf(4)->connectionBars->quality, ConnectionQuality::GREAT);

    // Dropping the device ends its connection. The host learns of it some frames later, so the
    // test waits for the count instead of checking at once.
    third.reset();
    ASSERT_TRUE(RunUntil([&] { return overlay.GetNumOnlinePlayerUIs() == 2; }));
    EXPECT_EQ(Seats(overlay), (std::vector{1, 3}));
}

// Voting is a switch: asking about a player already voted against offers to take the vote back,
// and the same VoteToKickPlayer call confirms either question.
TEST_F(OnlinePlayerUITest, AVoteShowsTheHostsCountAndThresholdAndIsTakenBackByTheSameQuestion) {
    HostOnline();
    // Four connections, one of them a device of two: the host needs two votes, though five players have panels.
    auto pair = JoinDevice(2), second = JoinDevice(), third = JoinDevice();
    EnterLevel("BareLevel", {pair.get(), second.get(), third.get()});
    OnlinePlayerUISystem& overlay = OpenSheet();
    ASSERT_EQ(overlay.GetNumOnlinePlayerUIs(), 5);
    // The threshold is the number of connections less two, so 4 - 2 = 2. Counting the five players
    // would give 3.
    const int needed = lobby->NumActiveConnections() - 2;
    ASSERT_EQ(needed, 2);

    // The pair holds numbers 2 and 3, so number 4 is the player of the second device.
    LobbyPlayer& accused = *lobby->GetLobbyPlayer(4);
    OnlinePlayerUI& panel = *overlay.PanelOf(4);
    overlay.GetReadyToConfirmKick(accused);
    EXPECT_EQ(overlay.areYouSureMessage->buttonText->text,
              Translate("Network/AreYouSureVoteToKick", accused.playerName.Get()));
    overlay.VoteToKickPlayer();
    // The vote goes to the host as a message and the count comes back as another, hence the frames
    // before the check.
    RunFrames(2);
    EXPECT_EQ(Logged("1/2 votes to kick player 4"), 1);
    EXPECT_EQ((std::pair{panel.kickCount, panel.votesRequired}), (std::pair{1, needed}));
    EXPECT_TRUE(panel.kickCountText->IsEnabled());
    EXPECT_EQ(panel.kickCountText->text, "(1/2)");
    // The threshold is the same for the whole session, so it is set on the other panels too. Empty
    // places in the list are skipped.
    for (const auto& other : overlay.onlinePlayerUis) {
        if (other) EXPECT_EQ(other->votesRequired, needed);
    }

    overlay.GetReadyToConfirmKick(accused);
    EXPECT_EQ(overlay.areYouSureMessage->buttonText->text,
              Translate("Network/AreYouSureCancelKick", accused.playerName.Get()));
    overlay.VoteToKickPlayer();
    RunFrames(2);
    EXPECT_EQ(panel.kickCount, 0);
    // A count of zero hides the text instead of showing "(0/2)".
    EXPECT_FALSE(panel.kickCountText->IsEnabled());
    EXPECT_FALSE(overlay.lobbyPlayerUpForKick);
}

// The host's machine has players 1 and 2, so the accused, number 3, is the first device's player.
TEST_F(OnlinePlayerUITest, ADeviceVotesOnceButTakesTheVoteBackForEachOfItsPlayers) {
    HostOnline();
    // A friend picks up a pad at the host's machine.
    PlayerManager::Instance().AddPlayer(GameState::Instance().touchController);
    ASSERT_TRUE(RunUntil([&] { return bool(lobby->GetLobbyPlayer(2)); }));
    // Enough of them that one vote sends nobody away.
    auto first = JoinDevice(), second = JoinDevice(), third = JoinDevice();
    EnterLevel("BareLevel", {first.get(), second.get(), third.get()});
    OnlinePlayerUISystem& overlay = OpenSheet();
    // The log is made before the presses, so that it receives the votes they send.
    EventLog<NetworkMessageReceivedEvent> received;
    LobbyPlayer& accused = *lobby->GetLobbyPlayer(3);
    for (int press = 0; press < 2; ++press) {
        overlay.GetReadyToConfirmKick(accused);
        overlay.VoteToKickPlayer();
    }
    RunFrames(2);
    // The first press sends one true for the whole machine. The second sends a false for each of
    // its two players, which makes three messages in all.
    EXPECT_EQ(VotesSent(received), (std::vector{true, false, false}));

    // Leaving the book answers the question with no.
    overlay.GetReadyToConfirmKick(accused);
    EXPECT_TRUE(overlay.KickQuestionShown());
    // Closing the book must also lift the mask that the question laid on all other buttons, or the
    // sheet would stay blocked when opened again.
    GameEventManager::SendEvent(NoteBookDisplayEvent(false));
    EXPECT_FALSE(overlay.KickQuestionShown());
    EXPECT_FALSE(overlay.lobbyPlayerUpForKick);
    EXPECT_FALSE(PickableButton::maskAll);
    EXPECT_TRUE(overlay.PanelOf(1)->muteButton->IsButtonAllowed());
}

// A report can be sent once per player and session. The form is shared by the panels, so it has to
// be emptied for each new player.
TEST_F(OnlinePlayerUITest, AReportNeedsAReasonAndLeavesTheOtherPlayersReportable) {
    HostOnline();
    auto first = JoinDevice(), second = JoinDevice();
    // Each device's account tells its players apart from the others'.
    for (int number = 1; number <= 3; ++number) {
        LobbyPlayer& player = *lobby->GetLobbyPlayer(number);
        player.accountId = "acct-" + std::to_string(number);
        player.platformUniqueID = "4000" + std::to_string(number);
    }
    OnlinePlayerUISystem& overlay = OpenSheet();
    ReportUserDialog& dialog = *overlay.reportUserDialog;
    OnlinePlayerUI& reported = *overlay.PanelOf(2);
    OnlinePlayerUI& bystander = *overlay.PanelOf(3);

    // Another page of the book puts the form away, and the list comes back.
    reported.ShowReportDialogForPlayer(nullptr);
    ASSERT_TRUE(overlay.ReportDialogShown());
    EXPECT_FALSE(overlay.playerListContainer->SceneObject().ActiveSelf());
    // Any page number other than the sheet's own tells it that the book was turned.
    GameEventManager::SendEvent(InventoryPageDisplayEvent(overlay.inventoryPage->pageNumber + 1));
    EXPECT_FALSE(overlay.ReportDialogShown());
    EXPECT_TRUE(overlay.playerListContainer->SceneObject().ActiveSelf());

    reported.ShowReportDialogForPlayer(nullptr);
    dialog.commentInputField->SetValue("kept pushing me into the pit");
    // A comment alone is not enough: without a reason the form stays open and nothing is recorded
    // against the player.
    dialog.OnClickSubmit();
    EXPECT_TRUE(overlay.ReportDialogShown());
    EXPECT_FALSE(UserReports::PlayerReportedThisSession(*reported.lobbyPlayer));

    dialog.reasonDropdown->SelectEntryByIndex(2, false);
    ASSERT_TRUE(dialog.reportInformation);
    // The reporter is the host's player, number 1, and the reported one is number 2, the panel
    // from which the form was opened.
    EXPECT_EQ(dialog.reportInformation->reporterPlatformID, "40001");
    EXPECT_EQ(dialog.reportInformation->reportedPlatformID, "40002");
    dialog.OnClickSubmit();
    EXPECT_FALSE(overlay.ReportDialogShown());
    EXPECT_EQ(dialog.reportInformation->reportReason, UserReports::ReportReason::DisruptiveBehavior);
    EXPECT_EQ(dialog.reportInformation->reportComments, "kept pushing me into the pit");
    // The report button is switched off while frames run, not by the submit itself.
    RunFrames(2);
    EXPECT_TRUE(reported.reportButton->cantClick);
    EXPECT_FALSE(bystander.reportButton->cantClick);
    // A second report on the same player is turned down before the form opens.
    reported.ShowReportDialogForPlayer(nullptr);
    EXPECT_FALSE(overlay.ReportDialogShown());

    // A new form starts with no reason and no comment.
    bystander.ShowReportDialogForPlayer(nullptr);
    EXPECT_FALSE(dialog.reasonDropdown->selectedDropdownEntry);
    EXPECT_EQ(dialog.commentInputField->Value(), "");
}

// With two connections the threshold is 2 - 2 = 0. The panel still stores the count it is told,
// but does not show it.
TEST_F(OnlinePlayerUITest, MutingSilencesAnotherPlayerButNeverOnesOwnAndAVoteThatKicksIsNotCounted) {
    HostOnline();
    auto device = JoinDevice();
    OnlinePlayerUISystem& overlay = OpenSheet();
    // Between two machines the host needs no vote at all.
    GameEventManager::SendEvent(
        NetworkMessageReceivedEvent({MsgUpdateVoteKickCounts::kId}, MsgUpdateVoteKickCounts{2, 1}));
    EXPECT_EQ(overlay.PanelOf(2)->kickCount, 1);
    EXPECT_FALSE(overlay.PanelOf(2)->kickCountText->IsEnabled());

    // Muting one's own player does nothing, even when the method is called directly. The hidden
    // button is thus not the only guard.
    overlay.PanelOf(1)->ToggleMutePlayer();
    overlay.PanelOf(2)->ToggleMutePlayer();
    EXPECT_FALSE(lobby->GetLobbyPlayer(1)->muted);
    EXPECT_TRUE(lobby->GetLobbyPlayer(2)->muted);
    // The flag changes at once, but the label and the button's visibility follow with the next
    // frame.
    RunFrames();
    EXPECT_EQ(overlay.PanelOf(2)->muteLabel->text, Translate("Network/Unmute"));
    EXPECT_FALSE(overlay.PanelOf(1)->muteButton->SceneObject().ActiveSelf());
}

}  // namespace
}  // namespace tarnwick
