/*
 * Runs one reusable row of the players list, from the connecting message to the live name, marks
 * and buttons. Initialize resets the row and waits for the player, ShowWhenInitialized fills it
 * in, and Update catches what arrives later: the name, the local number, the right to report and
 * the room's owner. Reports and kicks are handed to the parent screen, which owns the dialogs,
 * while muting is settled here. The row tells the screen through playerSlotsDirty when its place
 * in the order may have changed.
 */
#include "game/browser/tablet_online_player.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/browser/user_reports.h"
#include "game/cursors/pick_cursor.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/network_player_tracker.h"
#include "game/net/session_supervisor.h"
#include "game/services/room_manager.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

// Below this many players there is no vote: with three, the button is shown just to somebody who
// may kick, while with four outside the hub it offers a vote.
constexpr int kVotingPlayers = 4;
constexpr char kUnknownName[] = "***";

void Show(const auto& part, bool shown) {
    if (part) part->SceneObject().SetActive(shown);
}

/// This device hosts the session, or in an online room one of its players owns the room.
bool LocalPlayerMayKick() {
    // Hosting does not count in an online room, where the host's player is a placeholder, so
    // ownership decides.
    if (TabletOnlinePlayersScreen::InOnlineRoomGame()) return SessionSupervisor::LocalPlayerIsHomeOwner();
    return LobbyManager::Instance() && LobbyManager::Instance()->isHost;
}

}  // namespace

Ref<TabletOnlinePlayersScreen> TabletOnlinePlayer::Screen() const {
    return GetComponentInParent<TabletOnlinePlayersScreen>(Search::IncludeInactive);
}

// The screen hands out the same rows again after players leave, so whatever the last player left
// in the name, the count and the marks is cleared before the new one is shown.
void TabletOnlinePlayer::Initialize(LobbyPlayer& player) {
    lobbyPlayer = player;
    networkNumber = player.networkNumber;
    playerNameButton->SetInteractable(false);
    playerNameText->color = player.playerColor.Get();
    playerNameText->text = kUnknownName;
    shownName.clear();
    kickCount = 0;
    waitingForLocalNumber = false;

    // The buttons stay disabled until the player is initialized, since the checks that enable them
    // read the player's own data.
    for (const auto& button : {reportButton, muteButton, voteKickButton}) button->SetDisabled(true);
    kickButtonLabel->SetTerm("Network/Kick");
    Show(voteKickCountText, false);
    Show(hostIndicatorText, false);
    Show(ownerIndicatorText, false);
    Show(secondaryPlayerSpacer, false);
    Show(mainContainer, false);
    Show(connectingMessageContainer, true);
    // The callback may run after this row is destroyed, so it holds a reference and tests it
    // first.
    player.RunAfterInitialized([self = Ref<TabletOnlinePlayer>(this)] {
        if (self) self->ShowWhenInitialized();
    });
}

void TabletOnlinePlayer::ShowWhenInitialized() {
    if (!lobbyPlayer) return;
    LobbyPlayer& player = *lobbyPlayer;
    shownName = player.playerName;
    playerNameText->text = shownName;
    reportButton->SetDisabled(player.IsOwnPlayer() || !UserReports::CanReport(player) ||
                              UserReports::PlayerReportedThisSession(player));
    muteButton->SetDisabled(player.IsOwnPlayer());
    // In a room the host's player is the invisible placeholder, which nobody needs to see.
    if (player.isHost && TabletOnlinePlayersScreen::InOnlineRoomGame()) SceneObject().SetActive(false);
    Show(hostIndicatorText, player.isHost.Get());
    // Local number 0 means that none has been assigned yet. The row then keeps its connecting
    // message, and Update finishes the work when the number arrives.
    waitingForLocalNumber = player.localNumber == 0;
    Show(secondaryPlayerSpacer, player.localNumber > 1);
    RefreshKickButton();
    if (!waitingForLocalNumber) {
        Show(mainContainer, true);
        Show(connectingMessageContainer, false);
    }
}

void TabletOnlinePlayer::Update() {
    if (!lobbyPlayer) return;
    LobbyPlayer& player = *lobbyPlayer;
    // Fills in a name that was still empty at initialization; once shownName holds something, this
    // line leaves it alone.
    if (shownName.empty() && player.playerName.Get() != shownName) playerNameText->text = shownName = player.playerName;

    const auto& room = RoomManager::Instance().curRoomData;
    if (TabletOnlinePlayersScreen::InOnlineRoomGame() && SessionSupervisor::GetLocalPlayer() && room) {
        // In a room the nickname replaces the player name on every frame, so a later change to it
        // shows up too.
        playerNameText->text = room->GetNetIDNickname(networkNumber);
    }
    // The device's account comes a little after its players.
    const bool reportable =
        !player.IsOwnPlayer() && UserReports::CanReport(player) && !UserReports::PlayerReportedThisSession(player);
    // The two flags are opposites when the button is right, so equal values mean it must be
    // switched: disabled and reportable both true enables it.
    if (reportButton->disabled == reportable) reportButton->SetDisabled(!reportable);

    // The owner can change while the screen is open: when the owner leaves, the next to arrive takes the room.
    const bool owner = IsRoomOwner();
    if (ownerIndicatorText && ownerIndicatorText->SceneObject().ActiveSelf() != owner) Show(ownerIndicatorText, owner);

    if (waitingForLocalNumber && player.localNumber != 0) {
        waitingForLocalNumber = false;
        Show(mainContainer, true);
        Show(connectingMessageContainer, false);
        Show(secondaryPlayerSpacer, player.localNumber > 1);
        RefreshKickButton();
        // The row leaves the waiting rank now, so the screen has to sort it into its place.
        if (const auto screen = Screen()) screen->playerSlotsDirty = true;
    }
}

bool TabletOnlinePlayer::IsRoomOwner() const {
    if (!lobbyPlayer || !TabletOnlinePlayersScreen::InOnlineRoomGame()) return false;
    const auto [owner, slot] = SessionSupervisor::GetRoomOwnerIndex();
    return owner && slot > 0 && owner == lobbyPlayer;
}

void TabletOnlinePlayer::RefreshKickButton() {
    if (!lobbyPlayer) return;
    const bool inHub = TabletOnlinePlayersScreen::InHub();
    const bool mayKick = LocalPlayerMayKick();
    const bool mayPress = mayKick || !inHub;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    const bool fewPlayers = !lobby || !lobby->playerTracker || lobby->playerTracker->NumPlayers() < kVotingPlayers;

    // With a kick on offer the button is hidden from players who may not kick. Otherwise the label
    // follows this device's own vote, so a second press is offered as a cancel.
    if (inHub || fewPlayers) {
        kickButtonLabel->SetTerm("Network/Kick");
        if (!mayKick) return Show(voteKickButton, false);
    } else {
        kickButtonLabel->SetTerm(lobbyPlayer->votedToKick ? "Network/CancelKick" : "Network/VoteToKick");
    }
    // The button appears for a device's first player alone; rows numbered 2 and up, or still
    // without a number, hide it.
    if (waitingForLocalNumber || lobbyPlayer->localNumber >= 2) return Show(voteKickButton, false);

    Show(voteKickButton, true);
    voteKickButton->SetDisabled(!mayPress || lobbyPlayer->emoteSystem || lobbyPlayer->isHost);
}

void TabletOnlinePlayer::SetVoteKickCount(int amount, int numVotesRequired) {
    // The count is kept so that the screen can show it again with a new required number. Two votes
    // of three read "(2/3)", and zero hides the text.
    kickCount = amount;
    Show(voteKickCountText, amount != 0);
    if (amount != 0) voteKickCountText->SetText(fmt::format("({}/{})", amount, numVotesRequired));
}

void TabletOnlinePlayer::OnPlayerReported() { reportButton->SetDisabled(true); }

void TabletOnlinePlayer::OnClickReport(Ref<PickCursor> cursor) {
    const auto screen = Screen();
    if (!screen || !lobbyPlayer) return;
    if (UserReports::PlayerReportedThisSession(*lobbyPlayer)) return OnPlayerReported();
    // The cursor tells which player on this device is reporting. Without a cursor the number is
    // -1, and if no player has the number, no dialog opens.
    const int reporterNumber = cursor ? cursor->networkNumber.Get() : -1;
    for (const auto& reporter : LobbyManager::Instance()->GetLobbyPlayers()) {
        if (reporter->networkNumber == reporterNumber) {
            return screen->OpenReportDialog(*reporter, *lobbyPlayer, playerNameText->text);
        }
    }
}

void TabletOnlinePlayer::OnClickMute(Ref<PickCursor>) {
    if (!lobbyPlayer || lobbyPlayer->IsOwnPlayer()) return;
    // The label names what the next press will do, so it changes along with the flag.
    lobbyPlayer->muted = !lobbyPlayer->muted;
    muteButtonLabel->SetTerm(lobbyPlayer->muted ? "Network/Unmute" : "Network/Mute");
}

void TabletOnlinePlayer::OnClickKick(Ref<PickCursor> cursor) {
    const auto screen = Screen();
    if (screen && lobbyPlayer) screen->ShowKickPrompt(cursor ? cursor->networkNumber.Get() : -1, *lobbyPlayer);
}

}  // namespace tarnwick
