/*
 * Keeps a panel on a page of the book for the lobby's players, and runs the kick question and
 * report form there. Start adds the players already present; lobby events then add and remove
 * panels, and leaving the page cancels an open question or form. Panels are stored by network
 * number less one, but fill the places on the page without gaps. A kick starts in
 * GetReadyToConfirmKick, which remembers the player, and ends in VoteToKickPlayer or
 * DoNotKickPlayer, which both forget the player and hide the question. Votes go to the host, and
 * HandleEvent passes the counts received to the panel.
 */
#include "game/browser/online_player_ui_system.h"

#include <set>

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/online_player_ui.h"
#include "game/browser/pickable_online_setting_button.h"
#include "game/browser/report_user_dialog.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/network_player_tracker.h"
#include "game/net/player_manager.h"

namespace tarnwick {
namespace {

/// Below this many the question is whether to send the player away: so few need only one vote.
constexpr int kVotingPlayers = 3;

void SetShown(const Ref<PickableOnlineSettingButton>& button, bool shown) {
    if (button) button->SceneObject().SetActive(shown);
}

bool InHubScene() { return Scenes::ActiveName() == GameState::kHubScene; }

}  // namespace

OnlinePlayerUISystem::OnlinePlayerUISystem() : onlinePlayerUis(PlayerManager::maxPlayers) {}

void OnlinePlayerUISystem::Start() {
    for (const auto& button : {areYouSureMessage, areYouSureYes, areYouSureNo, areYouSureSlash}) {
        if (button) button->relatedOnlinePlayerUISystem = this;
    }
    GameEventManager::ChangeListener<LobbyPlayerCreatedEvent, LobbyPlayerRemovedEvent, NetworkMessageReceivedEvent,
                                     NoteBookDisplayEvent, InventoryPageDisplayEvent>(*this, true);
    // Players created before the listener was registered raise no further event for it, so they
    // are added by hand. AddNewPlayer ignores a player who already has a panel, so hearing of one
    // twice does no harm.
    if (LobbyManager::Instance()) {
        for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
            if (player) AddNewPlayer(*player);
        }
    }
    ShowKickQuestion(false);
    if (reportUserDialog) reportUserDialog->SceneObject().SetActive(false);
}

// The number is worked out afresh each frame, so a change in the lobby shows even when none of the
// events handled here comes with it.
void OnlinePlayerUISystem::Update() { UpdateVotesRequired(); }

// With no page set there is no book to consult, and the panels count as showing. Otherwise the
// book must be visible, out of screen mode and turned to this very page.
bool OnlinePlayerUISystem::PageOpen() const {
    if (!inventoryPage) return true;
    const Ref<InventoryBook> book = inventoryPage->inventoryBook;
    return book && book->visible && !book->screenMode && book->currentPage == inventoryPage->pageNumber;
}

// Panels

Ref<OnlinePlayerUI> OnlinePlayerUISystem::PanelOf(int networkNumber) const {
    // Network numbers start at 1, so 0 and numbers past the last seat give null instead of an
    // index outside the vector. An empty seat gives null too.
    if (networkNumber < 1 || networkNumber > Count(onlinePlayerUis)) return nullptr;
    return onlinePlayerUis[networkNumber - 1];
}

int OnlinePlayerUISystem::GetNumOnlinePlayerUIs() const {
    return static_cast<int>(std::ranges::count_if(onlinePlayerUis, [](const auto& panel) { return bool(panel); }));
}

void OnlinePlayerUISystem::AddNewPlayer(LobbyPlayer& lobbyPlayer) {
    if (std::ranges::any_of(onlinePlayerUis,
                            [&](const auto& panel) { return panel && panel->lobbyPlayer == &lobbyPlayer; }))
        return;
    // In a room the host's player is the invisible placeholder of the machine that runs it.
    if (lobbyPlayer.isHost && TabletOnlinePlayersScreen::InOnlineRoomGame()) return;
    const int number = lobbyPlayer.networkNumber;
    if (number < 1 || number > Count(onlinePlayerUis)) return Log::Error("Invalid network number!");
    // The number of panels is also the index of the next place, so this test keeps the lookup
    // below within slotPositions.
    if (!onlinePlayerUiPrefab || GetNumOnlinePlayerUIs() >= Count(slotPositions)) {
        return Log::Error("No place for the panel of player {}", number);
    }
    // A panel left by a player whose departure went unheard gives way to whoever has the seat now.
    if (const auto stale = onlinePlayerUis[number - 1]) DestroyImmediate(stale->SceneObject());

    // This place is only a first parent; PlacePanels then sorts the panels by seat. With seats 1
    // and 4 taken, player 3 starts in place 2, and the sorting puts seats 1, 3 and 4 in places 0,
    // 1 and 2.
    GameObject& panel = Instantiate(onlinePlayerUiPrefab, slotPositions[GetNumOnlinePlayerUIs()]->SceneObject());
    panel.SetLayerRecursively(SceneObject().Layer());
    onlinePlayerUis[number - 1] = panel.GetComponent<OnlinePlayerUI>();
    onlinePlayerUis[number - 1]->Setup(&lobbyPlayer, *this);
    PlacePanels();
    UpdateVotesRequired();
}

void OnlinePlayerUISystem::RemovePlayer(int networkNumber) {
    if (networkNumber >= 1 && networkNumber <= Count(onlinePlayerUis)) {
        // The seat is emptied before the panel is destroyed, so PlacePanels does not meet a dying
        // panel. A question about the leaver is cancelled while the panel can still say whose it
        // was.
        if (const Ref<OnlinePlayerUI> panel = std::exchange(onlinePlayerUis[networkNumber - 1], nullptr)) {
            if (lobbyPlayerUpForKick == panel->lobbyPlayer) DoNotKickPlayer();
            DestroyImmediate(panel->SceneObject());
        }
        PlacePanels();
    } else {
        Log::Error("Invalid network number!");
    }
    UpdateVotesRequired();
}

/// In seat order, with no gaps.
void OnlinePlayerUISystem::PlacePanels() {
    std::size_t slot = 0;
    for (const auto& panel : onlinePlayerUis) {
        // An empty seat uses up no place, and panels beyond the last place stay where they are.
        if (!panel || slot >= slotPositions.size()) continue;
        GameObject& object = panel->SceneObject();
        object.SetParent(slotPositions[slot++]->SceneObject(), Keep::LocalPose);
        object.SetLocalPosition({0, 0, 0});
        object.SetLocalScale(1);
    }
}

int OnlinePlayerUISystem::VotesRequired() {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby) return 0;
    if (lobby->isHost) return lobby->NumActiveConnections() - 2;
    // Each connection is a device, whose first player stands for it; one still waiting for its number counts too.
    int devices = 0;
    // A device's further players have local numbers from 2 up and are not counted. Local numbers
    // 1, 2, 1 and 0 make three devices, so one vote is required.
    for (const auto& player : lobby->GetLobbyPlayers()) devices += player && player->localNumber <= 1 ? 1 : 0;
    return devices - 2;
}

void OnlinePlayerUISystem::UpdateVotesRequired() {
    const int required = VotesRequired();
    for (const auto& panel : onlinePlayerUis) {
        if (panel && panel->votesRequired != required) panel->SetVotesRequired(required);
    }
}

// Kicks

void OnlinePlayerUISystem::GetReadyToConfirmKick(LobbyPlayer& lobbyPlayer) {
    // The form and the question exclude each other: a kick is ignored while the form is up, and
    // opening the form cancels the question.
    if (ReportDialogShown()) return;
    lobbyPlayerUpForKick = lobbyPlayer;
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    const bool few = !lobby || !lobby->playerTracker || lobby->playerTracker->NumPlayers() < kVotingPlayers;
    // A vote already cast comes first, since pressing again takes it back. Otherwise the hub, or
    // fewer than three tracked players, gets the plain kick question; a missing lobby or tracker
    // counts as few.
    const char* question = lobbyPlayer.votedToKick ? "Network/AreYouSureCancelKick"
                           : InHubScene() || few   ? "Network/AreyousureKick"
                                                   : "Network/AreYouSureVoteToKick";
    if (areYouSureMessage && areYouSureMessage->buttonText) {
        areYouSureMessage->buttonText->text = Translate(question, lobbyPlayer.playerName.Get());
    }
    ShowKickQuestion(true);
}

bool OnlinePlayerUISystem::KickQuestionShown() const {
    return areYouSureYes && areYouSureYes->SceneObject().ActiveSelf();
}

void OnlinePlayerUISystem::ShowKickQuestion(bool shown) {
    for (const auto& button : {areYouSureMessage, areYouSureYes, areYouSureNo, areYouSureSlash})
        SetShown(button, shown);
    // While the question stands, only its answers can be pressed.
    if (shown && areYouSureYes && areYouSureNo) {
        PickableButton::AllowOnlyButtons(
            {Ref<PickableButton>(areYouSureYes.Get()), Ref<PickableButton>(areYouSureNo.Get())});
    } else if (!shown && questionMasks) {
        PickableButton::ResetMasks();
    }
    // Hiding is also asked for when no question is up, as in Start. The flag lets ResetMasks run
    // only after an earlier show, so masks set elsewhere are left alone.
    questionMasks = shown;
}

void OnlinePlayerUISystem::VoteToKickPlayer() {
    // Taking the player out first means that a second press finds nobody and does nothing.
    const Ref<LobbyPlayer> player = std::exchange(lobbyPlayerUpForKick, nullptr);
    ShowKickQuestion(false);
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!player || !lobby) return;
    // In the hub the host kicks outright. Elsewhere the host's press is a vote like any other.
    if (InHubScene() && lobby->isHost) return lobby->IssueKickMessage(player->networkNumber, KickReasons::HOST);

    player->votedToKick = !player->votedToKick;
    // For a device with two players, voting sends one message and taking the vote back sends two.
    // A local player without a lobby player is passed over without using up the vote.
    for (const auto& local : PlayerManager::Instance()) {
        if (!local || !local->assocLobbyPlayer) continue;
        SendToHost(MsgVoteToKick{player->networkNumber, local->assocLobbyPlayer->networkNumber, player->votedToKick});
        // A device votes once; taking a vote back is said for each of its players.
        if (player->votedToKick) break;
    }
    if (const auto panel = PanelOf(player->networkNumber)) panel->RefreshButtons();
}

void OnlinePlayerUISystem::DoNotKickPlayer() {
    lobbyPlayerUpForKick = nullptr;
    ShowKickQuestion(false);
}

// Reports

void OnlinePlayerUISystem::DisplayReportDialog(LobbyPlayer& reporter, LobbyPlayer& reportedUser) {
    if (!reportUserDialog) return;
    // The question must go first: its mask allows only the yes and no buttons, which would leave
    // the form's own buttons dead.
    DoNotKickPlayer();
    if (playerListContainer) playerListContainer->SceneObject().SetActive(false);
    reportUserDialog->SceneObject().SetActive(true);
    reportUserDialog->Initialize(reporter, reportedUser);
    if (inventoryPage) reportUserDialog->SetInventoryPage(*inventoryPage);
}

void OnlinePlayerUISystem::HideReportDialog() {
    if (playerListContainer) playerListContainer->SceneObject().SetActive(true);
    if (!reportUserDialog) return;
    reportUserDialog->SceneObject().SetActive(false);
    reportUserDialog->OnDialogClosed();
}

bool OnlinePlayerUISystem::ReportDialogShown() const {
    return reportUserDialog && reportUserDialog->SceneObject().ActiveSelf();
}

void OnlinePlayerUISystem::HandleEvent(GameEvent& e) {
    if (const auto* created = e.As<LobbyPlayerCreatedEvent>()) {
        if (!created->lobbyPlayerObj) return;
        if (const auto player = created->lobbyPlayerObj->GetComponent<LobbyPlayer>()) AddNewPlayer(*player);
    } else if (const auto* removed = e.As<LobbyPlayerRemovedEvent>()) {
        RemovePlayer(removed->playerNumber);
    } else if (const auto* received = e.As<NetworkMessageReceivedEvent>()) {
        // Messages of other kinds read as null and are ignored. The count comes from the message,
        // but the number required is worked out here.
        const auto* votes = received->Read<MsgUpdateVoteKickCounts>();
        if (!votes) return;
        for (const auto& panel : onlinePlayerUis) {
            if (panel && panel->lobbyPlayer && panel->lobbyPlayer->networkNumber == votes->networkNumber) {
                panel->SetVoteKickCount(votes->votes, VotesRequired());
            }
        }
    } else {
        const auto* book = e.As<NoteBookDisplayEvent>();
        const auto* turned = e.As<InventoryPageDisplayEvent>();
        // Closing the book or turning to another page counts as leaving; opening the book or
        // turning to this page does not. With no page set, only closing counts.
        const bool left =
            (book && !book->opened) || (turned && inventoryPage && turned->pageNumber != inventoryPage->pageNumber);
        if (!left) return;
        if (ReportDialogShown()) HideReportDialog();
        if (lobbyPlayerUpForKick || KickQuestionShown()) DoNotKickPlayer();
    }
}

}  // namespace tarnwick
