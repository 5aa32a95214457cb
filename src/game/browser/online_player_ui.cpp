#include "game/browser/online_player_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/browser/connection_quality_bars.h"
#include "game/browser/online_player_ui_system.h"
#include "game/browser/pickable_online_setting_button.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/browser/user_reports.h"
#include "game/character/name_tag.h"
#include "game/core/events/network_events.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pick_cursor.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"

namespace tarnwick {
namespace {

/// A greyed button is seen but not pressed.
constexpr float kGreyedAlpha = 0.35f;

void Offer(const Ref<PickableOnlineSettingButton>& button, bool shown, bool pressable) {
    if (!button) return;
    button->SceneObject().SetActive(shown);
    // A button that stops taking presses lets go of the hover that it had.
    if (!std::exchange(button->cantClick, !pressable) && !pressable) button->ResetScale();
    button->SetAlpha(pressable ? 1 : kGreyedAlpha);
}

/// In the hub only the room's owner, or the host of a session without a room, sends a player away; in a level
/// everybody votes.
bool MayKickHere() {
    if (!TabletOnlinePlayersScreen::InHub()) return true;
    if (TabletOnlinePlayersScreen::InOnlineRoomGame()) return SessionSupervisor::LocalPlayerIsHomeOwner();
    return LobbyManager::Instance() && LobbyManager::Instance()->isHost;
}

void SetTerm(const Ref<Text>& label, const char* term) {
    if (!label) return;
    const auto localize = label->GetComponent<Localize>();
    if (!localize || localize->Term() != term) Localize::Set(label->SceneObject(), term);
}

}  // namespace

std::vector<Ref<PickableOnlineSettingButton>> OnlinePlayerUI::Buttons() const {
    return {muteButton, kickButton, playerName, reportButton};
}

void OnlinePlayerUI::Setup(LobbyPlayer* newLobbyPlayer, OnlinePlayerUISystem& owner) {
    if (!newLobbyPlayer) Log::Error("Warning! Lobby Player is null!");
    systemController = owner;
    for (const auto& button : Buttons()) {
        if (!button) continue;
        button->relatedOnlinePlayerUI = this;
        button->relatedOnlinePlayerUISystem = owner;
    }
    lobbyPlayer = newLobbyPlayer;
    if (playerName && playerName->buttonText && newLobbyPlayer)
        playerName->buttonText->text = newLobbyPlayer->playerName;
    if (kickCountText) kickCountText->SetEnabled(false);

    // The page shows and hides what lies on it; what arrives while it is closed waits for it to open.
    if (const auto page = owner.inventoryPage) {
        page->AddInstantiatedElements(SceneObject());
        if (!owner.PageOpen()) page->DisplayContent(false);
    }
    RefreshButtons();
}

void OnlinePlayerUI::Start() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true); }

void OnlinePlayerUI::OnDestroy() {
    const auto page = systemController ? systemController->inventoryPage : nullptr;
    if (!page) return;
    for (const auto& button : Buttons()) {
        if (button) page->RemovePickable(Ref<IPickable>(button.Get()));
    }
    if (connectionBars) page->RemovePickable(Ref<IPickable>(connectionBars.Get()));
}

void OnlinePlayerUI::HandleEvent(GameEvent& e) {
    const auto* received = e.As<NetworkMessageReceivedEvent>();
    if (!received || !lobbyPlayer || !connectionBars) return;
    if (const auto* quality = received->Read<MsgConnectionQuality>()) {
        if (quality->networkPlayerNumber == lobbyPlayer->networkNumber) connectionBars->quality = quality->quality;
    }
}

void OnlinePlayerUI::LateUpdate() {
    if (!lobbyPlayer) return;
    LobbyPlayer& player = *lobbyPlayer;
    NameTag::UpdateIcons(lobbyPlayer, twkNetIcon, psnVerifiedIcon, false);
    if (playerName) {
        if (const Ref<Text> name = playerName->buttonText) {
            // As the tablet's rows do, until the name arrives.
            const std::string shown = player.playerName.Get().empty() ? "***" : player.playerName.Get();
            if (name->text != shown) name->text = shown;
            if (player.playerColor.Get().a > 0) name->color = player.playerColor;
        }
        // A player of another platform has no profile that a press could show here.
        if (!playerName->pickColliders.empty() && player.initialized &&
            player.platform.Get() != LobbyPlayer::localMachinePlatform) {
            playerName->pickColliders.clear();
        }
    }
    RefreshButtons();
    // Opening the page shows all that lies on it, the count too.
    UpdateKickCountText();
}

void OnlinePlayerUI::RefreshButtons() {
    if (!lobbyPlayer) return;
    const LobbyPlayer& player = *lobbyPlayer;
    const bool own = player.IsOwnPlayer();
    Offer(muteButton, !own, true);
    Offer(reportButton, !own, UserReports::CanReport(player) && !UserReports::PlayerReportedThisSession(player));
    // A vote is against the whole device, so it is cast at the device's first player; the host is never sent away.
    const bool kickable = !own && !player.isHost && player.localNumber <= 1;
    Offer(kickButton, kickable && MayKickHere(), true);
    SetTerm(muteLabel, player.muted ? "Network/Unmute" : "Network/Mute");
    const bool votes = !TabletOnlinePlayersScreen::InHub();
    SetTerm(kickLabel, !votes ? "Network/Kick" : player.votedToKick ? "Network/CancelKick" : "Network/VoteToKick");
}

void OnlinePlayerUI::KickPlayer() {
    if (systemController && lobbyPlayer) systemController->GetReadyToConfirmKick(*lobbyPlayer);
}

void OnlinePlayerUI::ToggleMutePlayer() {
    if (!lobbyPlayer || lobbyPlayer->IsOwnPlayer()) return;
    lobbyPlayer->muted = !lobbyPlayer->muted;
    RefreshButtons();
}

void OnlinePlayerUI::ShowReportDialogForPlayer(Ref<PickCursor> reportingCursor) {
    if (!systemController || !lobbyPlayer || !LobbyManager::Instance()) return;
    if (UserReports::PlayerReportedThisSession(*lobbyPlayer) || !UserReports::CanReport(*lobbyPlayer)) {
        return RefreshButtons();
    }
    const int reporterNumber = reportingCursor ? reportingCursor->networkNumber.Get() : -1;
    Ref<LobbyPlayer> reporter = LobbyManager::Instance()->GetLobbyPlayer(reporterNumber);
    // Without a cursor, the device's first player speaks for it.
    if (!reporter) {
        for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
            if (player && player->IsOwnPlayer() && (!reporter || player->localNumber < reporter->localNumber)) {
                reporter = player;
            }
        }
    }
    if (reporter) systemController->DisplayReportDialog(*reporter, *lobbyPlayer);
}

void OnlinePlayerUI::SetVotesRequired(int required) {
    votesRequired = required;
    UpdateKickCountText();
}

void OnlinePlayerUI::SetVoteKickCount(int amount, int numVotesRequired) {
    kickCount = amount;
    votesRequired = numVotesRequired;
    UpdateKickCountText();
}

void OnlinePlayerUI::UpdateKickCountText() {
    if (!kickCountText) return;
    // With one vote needed, the first vote sends the player away and there is nothing to count.
    const bool shown = votesRequired >= 2 && kickCount >= 1;
    kickCountText->SetEnabled(shown && (!systemController || systemController->PageOpen()));
    if (shown) kickCountText->text = fmt::format("({}/{})", kickCount, votesRequired);
}

}  // namespace tarnwick
