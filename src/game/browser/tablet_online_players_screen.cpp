/*
 * Keeps the list of online players in step with the lobby and runs the kick and report dialogs.
 * Players come in through Start and through events, each taking a row from the fixed pool
 * onlinePlayerSlots; activePlayerSlots holds the rows in use, in display order. Changes mark the
 * list dirty, and Update sorts it and refreshes the vote counts. A dialog keeps its target in
 * members from opening to confirm or cancel, and both ways out clear them. Rows call in to open
 * the dialogs, and the screen calls back to update their buttons and counts.
 */
#include "game/browser/tablet_online_players_screen.h"

#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/connection_quality_bars.h"
#include "game/browser/online_player_ui_system.h"
#include "game/browser/tablet_online_player.h"
#include "game/core/events/network_events.h"
#include "game/core/events/player_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/cursors/pick_cursor.h"
#include "game/net/chat_display.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"
#include "game/net/user_message_manager.h"
#include "game/services/data_manager.h"
#include "game/services/manager_center_component.h"
#include "game/services/room_manager.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_color_scheme.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

using Reason = UserReports::ReportReason;
using Sound = TabletScreen::TransitionSound;

constexpr float kCommentFadeTime = 0.25f;  // seconds
constexpr float kReportNoticeTime = 3;     // seconds

const char* ReasonTerm(Reason reason) {
    switch (reason) {
        case Reason::OffensiveMessage: return "Network/ReportUserReasons/OffensiveMessage";
        case Reason::OffensiveUsername: return "Network/ReportUserReasons/OffensiveUsername";
        case Reason::DisruptiveBehavior: return "Network/ReportUserReasons/DisruptiveBehaviour";
        case Reason::Cheating: return "Network/ReportUserReasons/Cheating";
        case Reason::Other: return "Network/ReportUserReasons/Other";
    }
    // Reached by a value outside the enumerators; the caller then leaves its label as it was.
    return nullptr;
}

// Gives null when no active row has the number, which happens when a message concerns a player who
// has no row here, so callers must test the result.
Ref<TabletOnlinePlayer> RowOf(const std::vector<Ref<TabletOnlinePlayer>>& rows, int networkNumber) {
    for (const auto& row : rows) {
        if (row && row->networkNumber == networkNumber) return row;
    }
    return nullptr;
}

}  // namespace

bool TabletOnlinePlayersScreen::InOnlineRoomGame() {
    const auto* data = ManagerCenterComponent::GetManager<DataManager>();
    const auto* rooms = ManagerCenterComponent::GetManager<RoomManager>();
    // A true result also means that curRoomData is set, which Update relies on when it reads the
    // room's code.
    return data && data->IsOnlineMode() && rooms && rooms->curRoomData;
}

bool TabletOnlinePlayersScreen::InHub() {
    return LobbyManager::Instance() && LobbyManager::Instance()->currentLevelSelectController;
}

void TabletOnlinePlayersScreen::Awake() {
    for (const auto& slot : onlinePlayerSlots) slot->SceneObject().SetActive(false);
    // Listening starts here, before Start reads the lobby, so a player created in between is not
    // missed. One met both ways is added once, because AddNewPlayer skips players already listed.
    GameEventManager::ChangeListener<LobbyPlayerCreatedEvent>(*this, true);
    GameEventManager::ChangeListener<LobbyPlayerRemovedEvent>(*this, true);
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
}

void TabletOnlinePlayersScreen::Start() {
    if (!LobbyManager::Instance()) return;
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
        if (player) AddNewPlayer(*player);
    }
}

void TabletOnlinePlayersScreen::HandleEvent(GameEvent& e) {
    if (const auto* created = e.As<LobbyPlayerCreatedEvent>()) {
        if (created->lobbyPlayerObj) {
            if (const auto player = created->lobbyPlayerObj->GetComponent<LobbyPlayer>()) AddNewPlayer(*player);
        }
    } else if (const auto* removed = e.As<LobbyPlayerRemovedEvent>()) {
        RemovePlayer(removed->playerNumber);
    } else if (const auto* received = e.As<NetworkMessageReceivedEvent>()) {
        if (const auto* votes = received->Read<MsgUpdateVoteKickCounts>()) {
            // Votes for a player without a row are dropped. The message brings the votes cast,
            // while the number required is worked out on this device.
            if (const auto row = RowOf(activePlayerSlots, votes->networkNumber)) {
                row->SetVoteKickCount(votes->votes, VotesRequired());
            }
        } else if (const auto* quality = received->Read<MsgConnectionQuality>()) {
            const auto row = RowOf(activePlayerSlots, quality->networkPlayerNumber);
            if (row && row->connectionQualityBars) row->connectionQualityBars->quality = quality->quality;
        }
    }
}

void TabletOnlinePlayersScreen::Update() {
    TabletScreen::Update();
    if (roomCodeText) {
        const std::string code =
            InOnlineRoomGame() ? Translate("Network/RoomCode", RoomManager::Instance().curRoomData->roomUuid) : "";
        // The text is set just when it differs, as this runs on every frame; outside an online
        // room it becomes empty.
        if (roomCodeText->GetText() != code) roomCodeText->SetText(code);
    }
    // A device's number and the room's owner arrive after the rows do, so the order is checked on every frame.
    if (!std::exchange(playerSlotsDirty, false) && !RanksChanged()) return;
    // Reached when a row was added, removed or numbered, or when a rank differs from the one last
    // stored. The dirty flag is cleared by the test itself, so a change made after it is picked up
    // on the next frame.
    SortActivePlayers();
    RefreshAllKickCounts();
}

bool TabletOnlinePlayersScreen::LobbyPlayerInList(const LobbyPlayer& lobbyPlayer) const {
    return std::ranges::any_of(activePlayerSlots, [&](const auto& row) { return row->lobbyPlayer == &lobbyPlayer; });
}

void TabletOnlinePlayersScreen::AddNewPlayer(LobbyPlayer& lobbyPlayer) {
    if (LobbyPlayerInList(lobbyPlayer)) return;
    // A slot is free when it is not among the active rows; there is no separate flag to keep in
    // step.
    const auto unused = std::ranges::find_if(onlinePlayerSlots, [&](const auto& slot) {
        return std::ranges::find(activePlayerSlots, slot) == activePlayerSlots.end();
    });
    // With the pool used up the player gets no row, and nothing tries again when a slot frees up
    // later.
    if (unused == onlinePlayerSlots.end()) return Log::Error("Not enough online player slots...");
    TabletOnlinePlayer& row = **unused;
    row.SceneObject().SetParent(playerList->SceneObject());
    row.SceneObject().SetActive(true);
    // The row is made active before it is initialized, since initialization may hide it again, as
    // it does for a room's host.
    row.Initialize(lobbyPlayer);
    activePlayerSlots.push_back(row);
    playerSlotsDirty = true;
}

void TabletOnlinePlayersScreen::RemovePlayer(int networkNumber) {
    const auto row = RowOf(activePlayerSlots, networkNumber);
    if (!row) return Log::Warning("Could not find player slot with network number {}", networkNumber);
    // The row only leaves the active list; it stays in the pool, hidden, and may serve the next
    // player. The local reference keeps it usable after the erase.
    std::erase(activePlayerSlots, row);
    row->SceneObject().SetActive(false);
    playerSlotsDirty = true;
}

std::vector<int> TabletOnlinePlayersScreen::Ranks() const {
    // A device's players stand together, in the order in which its first one came; the room owner's device leads.
    std::map<std::uint16_t, int> firstNumberOfDevice;
    std::optional<std::uint16_t> ownerDevice;
    for (const auto& row : activePlayerSlots) {
        if (!row->lobbyPlayer) continue;
        const std::uint16_t device = row->lobbyPlayer->playerNodeID;
        const auto [entry, added] = firstNumberOfDevice.emplace(device, row->networkNumber);
        // Rows need not stand in order of arrival, so the lowest number is kept: a device seen
        // first with 7 and then with 3 counts as 3.
        if (!added) entry->second = std::min(entry->second, row->networkNumber);
        if (row->IsRoomOwner()) ownerDevice = device;
    }
    std::vector<int> ranks;
    // A second pass is needed because the lowest numbers and the owner's device are known only
    // after all rows have been seen. It adds exactly one rank for each row, in the same order, and
    // the callers pair the two lists by index.
    for (const auto& row : activePlayerSlots) {
        if (row->waitingForLocalNumber || !row->lobbyPlayer) {
            // Rows without a local number share one high rank, which puts them behind ordinary
            // ranks such as 302.
            ranks.push_back(TabletOnlinePlayer::kWaitingRank);
            continue;
        }
        const std::uint16_t device = row->lobbyPlayer->playerNodeID;
        const int first = device == ownerDevice ? 0 : firstNumberOfDevice[device];
        // The device weighs by hundreds and the local number orders players within it. A device
        // whose first number is 3 gives 301 and 302, while the owner's device gives 1 and 2
        // whatever its numbers are. This holds while local numbers stay below 100.
        ranks.push_back(first * 100 + row->lobbyPlayer->localNumber);
    }
    return ranks;
}

bool TabletOnlinePlayersScreen::RanksChanged() const {
    const std::vector<int> ranks = Ranks();
    for (std::size_t index = 0; index < ranks.size(); ++index) {
        // The stored ranks are those of the last sort, so a difference means that the order on
        // screen may be out of date.
        if (activePlayerSlots[index]->sortingRank != ranks[index]) return true;
    }
    return false;
}

void TabletOnlinePlayersScreen::SortActivePlayers() {
    const std::vector<int> ranks = Ranks();
    // The ranks match the rows by position, so they must be stored in the rows before the sort
    // moves them.
    for (std::size_t index = 0; index < ranks.size(); ++index) activePlayerSlots[index]->sortingRank = ranks[index];
    // The sort is stable, so waiting rows, which share a rank, keep their order and do not jump
    // about.
    std::ranges::stable_sort(activePlayerSlots, {}, &TabletOnlinePlayer::sortingRank);
    // Each row in turn is sent to the end, which leaves the rows in the list's order once the loop
    // is done.
    for (const auto& row : activePlayerSlots) row->SceneObject().SetSiblingIndex(std::numeric_limits<int>::max());
}

int TabletOnlinePlayersScreen::VotesRequired() { return OnlinePlayerUISystem::VotesRequired(); }

void TabletOnlinePlayersScreen::RefreshAllKickCounts() {
    // The votes stay as they were; what is renewed is the number required, so "(1/2)" can become
    // "(1/3)" after somebody joins.
    for (const auto& row : activePlayerSlots) row->SetVoteKickCount(row->kickCount, VotesRequired());
}

void TabletOnlinePlayersScreen::ShowKickPrompt(int kickingPlayer, LobbyPlayer& lobbyPlayer) {
    subdialogController->TransitionLeftTo(kickConfirmDialog, Sound::Modal);
    // Both values wait here for the answer: the number of the player who asked, or -1 without a
    // cursor, and the player to be kicked.
    kickingPlayerNetworkNumber = kickingPlayer;
    kickedLobbyPlayer = lobbyPlayer;
    const bool kicksAtOnce = KicksAtOnce();
    const char* question = kicksAtOnce               ? "Network/AreyousureKick"
                           : lobbyPlayer.votedToKick ? "Network/AreYouSureCancelKick"
                                                     : "Network/AreYouSureVoteToKick";
    const char* confirm = kicksAtOnce               ? "Network/Kick"
                          : lobbyPlayer.votedToKick ? "Network/CancelKick"
                                                    : "Network/VoteToKick";
    promptTextLabel->SetText(Translate(question, lobbyPlayer.playerName.Get()));
    promptConfirmButtonLabel->SetTerm(confirm);
}

bool TabletOnlinePlayersScreen::KicksAtOnce() {
    // In the hub the host takes a vote from the room's owner as a kick, so the owner is asked about a kick.
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby || !InHub()) return false;
    return lobby->isHost || (InOnlineRoomGame() && SessionSupervisor::LocalPlayerIsHomeOwner());
}

void TabletOnlinePlayersScreen::OnKickPromptConfirm(Ref<PickCursor>) {
    subdialogController->TransitionRightTo(mainDialog, Sound::None);
    // Taking the player out of the member ends the prompt's claim on them. The reference can be
    // empty if the player has gone in the meantime, and then nothing is sent.
    if (const Ref<LobbyPlayer> player = std::exchange(kickedLobbyPlayer, nullptr); player && LobbyManager::Instance()) {
        // There are three ways: the host in the hub issues the kick itself, a room's owner there
        // sends the host a vote that is always true, and everyone else switches their vote on or
        // off. The case is worked out again here, so it may differ from the one the prompt asked
        // about.
        if (LobbyManager::Instance()->isHost && InHub()) {
            LobbyManager::Instance()->IssueKickMessage(player->networkNumber, KickReasons::HOST);
        } else if (KicksAtOnce()) {
            SendToHost(MsgVoteToKick{player->networkNumber, kickingPlayerNetworkNumber, true});
        } else {
            // The flag is changed before sending, so the message carries the new state: a first
            // confirm sends true, the next sends false and takes the vote back.
            player->votedToKick = !player->votedToKick;
            SendToHost(MsgVoteToKick{player->networkNumber, kickingPlayerNetworkNumber, player->votedToKick});
            for (const auto& row : activePlayerSlots) {
                // The row's label depends on votedToKick and does not watch it, so it has to be
                // refreshed by hand.
                if (row->networkNumber == player->networkNumber) row->RefreshKickButton();
            }
        }
    }
    kickingPlayerNetworkNumber = -1;
}

void TabletOnlinePlayersScreen::OnKickPromptCancel(Ref<PickCursor>) {
    subdialogController->TransitionRightTo(mainDialog);
    kickingPlayerNetworkNumber = -1;
    kickedLobbyPlayer = nullptr;
}

void TabletOnlinePlayersScreen::OpenReportDialog(LobbyPlayer& reporter, LobbyPlayer& reportedUser,
                                                 const std::string& reportedUserNameFiltered) {
    // Checked again here, so that a report already made, or one that is not possible, opens no
    // dialog.
    if (UserReports::PlayerReportedThisSession(reportedUser) || !UserReports::CanReport(reportedUser)) return;
    subdialogController->TransitionLeftTo(reportDialog, Sound::Modal);
    // This is the name as the row shows it, which in a room is the nickname and may differ from
    // the player's own name.
    reportedPlayerName->text = reportedUserNameFiltered;
    reportDescriptionInputField->SetValue("", false);
    // The number is kept beside the report so that the row can be looked up again on confirm, even
    // if the rows have been sorted since.
    reportedNetworkNumber = reportedUser.networkNumber;
    reportInformation = UserReports::NewReport(reporter, reportedUser);
    UpdateReportReasonValueText();
}

void TabletOnlinePlayersScreen::SetReportReason(Reason reason) {
    if (!reportInformation) return;
    reportInformation->reportReason = reason;
    UpdateReportReasonValueText();
}

std::optional<int> TabletOnlinePlayersScreen::ReportReasonChosen() const {
    // No value means that no report is being written, which differs from a report with its first
    // reason.
    if (!reportInformation) return std::nullopt;
    return static_cast<int>(reportInformation->reportReason);
}

void TabletOnlinePlayersScreen::ChooseReportReason(int reason) {
    // The number is limited before the cast, so anything below 0 becomes 0 and anything above
    // Other becomes Other.
    SetReportReason(static_cast<Reason>(Clamp(reason, 0, static_cast<int>(Reason::Other))));
}

void TabletOnlinePlayersScreen::UpdateReportReasonValueText() {
    if (!reportInformation) return;
    if (const char* term = ReasonTerm(reportInformation->reportReason)) reportReasonValueText->SetTerm(term);
}

void TabletOnlinePlayersScreen::OnClickReportReason(Ref<PickCursor>) {
    // The colour is kept for the end of the edit, which fades back to it. Without a colour scheme
    // the highlight is this same colour.
    commentColour = reportDescriptionBackground->color;
    const Color highlight = colorScheme ? colorScheme->buttonBgColorTransparentHighlight : commentColour;
    StartRoutine(FadeCommentBackground(highlight));
    const auto onEndEdit = [self = Ref<TabletOnlinePlayersScreen>(this)](const std::string& text) {
        // Editing can end after the screen is gone, so the reference is tested before use.
        if (!self) return;
        self->reportDescriptionInputField->SetValue(text, false);
        self->StartRoutine(self->FadeCommentBackground(self->commentColour));
    };
    if (const auto prompt = reportDescriptionInputField->placeholder)
        prompt->text = Translate("Network/ReportPlayerCommentsTitle");
    Tablet::ActivateInputField(reportDescriptionInputField, onEndEdit);
}

Routine TabletOnlinePlayersScreen::FadeCommentBackground(Color to) {
    const Color from = reportDescriptionBackground->color;
    for (float elapsed = 0; elapsed < kCommentFadeTime; elapsed += Time::Delta()) {
        // The curve starts fast and slows down: halfway, at 0.125 seconds, t is 1 - 0.5 cubed =
        // 0.875, so most of the change is already done.
        const float t = 1 - std::pow(1 - elapsed / kCommentFadeTime, 3.0f);
        reportDescriptionBackground->color = Lerp(from, to, t);
        co_await NextFrame();
    }
    // The loop stops before t reaches 1, so the exact target is set here.
    reportDescriptionBackground->color = to;
}

void TabletOnlinePlayersScreen::OnClickConfirmReport(Ref<PickCursor>) {
    if (reportInformation) {
        reportInformation->reportComments = reportDescriptionInputField->Value();
        UserReports::Submit(*reportInformation);
    }
    // The row is looked up before the number is reset below. If the player has left there is no
    // row, and the rest goes on without it.
    if (const auto row = RowOf(activePlayerSlots, reportedNetworkNumber)) row->OnPlayerReported();
    subdialogController->TransitionRightTo(mainDialog);
    reportedNetworkNumber = -1;
    reportInformation.reset();
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage("Network/ReportSubmitted", kReportNoticeTime, UserMessageManager::UserMsgPriority::Lo,
                             true);
    }
}

void TabletOnlinePlayersScreen::OnClickCancelReport(Ref<PickCursor>) {
    subdialogController->TransitionRightTo(mainDialog);
    reportInformation.reset();
    reportedNetworkNumber = -1;
}

// Back undoes the innermost layer first: the overlay, even while it is still opening, then a
// dialog, and at last the screen itself through the base class. The dialogs close through their
// cancel handlers, so their stored targets are cleared as well.
bool TabletOnlinePlayersScreen::OnPressBack(Ref<PickCursor> cursor) {
    if (tablet && tablet->modalOverlay && (tablet->modalOverlay->IsOpen() || tablet->modalOverlay->IsOpening())) {
        tablet->modalOverlay->Close();
        return true;
    }
    if (subdialogController->currentSubdialog == kickConfirmDialog) {
        OnKickPromptCancel(cursor);
        return true;
    }
    if (subdialogController->currentSubdialog == reportDialog) {
        OnClickCancelReport(cursor);
        return true;
    }
    return TabletScreen::OnPressBack(cursor);
}

}  // namespace tarnwick
