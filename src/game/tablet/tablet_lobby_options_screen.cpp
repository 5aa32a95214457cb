/*
 * Shows the room's tag, code and password, and lets the owner change the tag. The owner's tag
 * lives in SessionStart, while other players see shownTag, which Start reads from the room's data
 * and HandleEvent updates from network messages. SetLobbyTag stores a new tag, broadcasts it and
 * refreshes the label. Code and password are read from the current room whenever they are shown or
 * copied, so this screen keeps only whether each is hidden.
 */
#include "game/tablet/tablet_lobby_options_screen.h"

#include "engine/audio/audio.h"
#include "engine/input/desktop.h"
#include "engine/text/localization.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/session_start.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"
#include "game/net/user_message_manager.h"
#include "game/services/manager_center_component.h"
#include "game/services/room_manager.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

// Indexed by the value of LobbyTags, so the order here must match that enum. Its length is also
// the limit for tags that arrive by network.
constexpr const char* kTagTerms[] = {"Network/Tag/Fun", "Network/Tag/Competitive", "Network/Tag/Beginner",
                                     "Network/Tag/CustomLevels"};

/// Whoever may change the room's settings: its owner online, the host of a local session.
bool OwnsTheLobby() { return !LobbyManager::Instance() || LobbyManager::Instance()->IsOnlineHomeOwnerOrOfflineHost(); }

void Toast(const std::string& text) {
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage(text, 2, UserMessageManager::UserMsgPriority::Lo, false);
    }
}

}  // namespace

// Null without a room manager or outside a room. The pointer leads into the manager's own data, so
// callers fetch it each time and don't store it.
const RoomData* TabletLobbyOptionsScreen::CurrentRoom() {
    const auto* rooms = ManagerCenterComponent::GetManager<RoomManager>();
    return rooms && rooms->curRoomData ? &*rooms->curRoomData : nullptr;
}

void TabletLobbyOptionsScreen::Awake() {
    // The listener is taken off again in OnDestroy, or events would reach a destroyed screen.
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent, LanguageChangeEvent>(*this, true);
}

void TabletLobbyOptionsScreen::OnDestroy() { GameEventManager::RemoveListenerFromAll(this); }

void TabletLobbyOptionsScreen::ApplyRights() {
    const auto session = LobbyManager::Instance();
    if (!lobbyOptionsGroup) return;
    // Disabled only when a session exists and the player is neither its host nor the room's owner.
    // Without a session the group stays usable.
    lobbyOptionsGroup->SetDisabled(session && !session->isHost && !SessionSupervisor::LocalPlayerIsHomeOwner());
}

void TabletLobbyOptionsScreen::Start() {
    if (inviteFriendsButton) inviteFriendsButton->SceneObject().SetActive(false);
    ApplyRights();
    const auto session = LobbyManager::Instance();
    if (session && session->IsInOnlineGame() && !OwnsTheLobby()) {
        if (const RoomData* room = CurrentRoom()) {
            // The room names its tag as text. A name that matches no tag leaves shownTag at its
            // default.
            if (const auto tag = EnumFromName<LobbyTags>(room->roomTag)) shownTag = *tag;
        }
    }
    ShowCode();
    ShowPassword();
    // Comes after shownTag is read, since the tag's label may be drawn from it.
    UpdateAllSettingsButtons();
}

void TabletLobbyOptionsScreen::UpdateButtonValue(TabletRule rule) {
    // The tag is the only rule with a label here, and other rules pass through without effect.
    if (rule != TabletRule::LobbyOptionsTag || !lobbyTagValueText || !LobbyManager::Instance()) return;
    const LobbyTags tag = OwnsTheLobby() ? SessionStart::Instance().lobbyTag : shownTag;
    const int index = static_cast<int>(tag);
    // A tag outside the table leaves the label as it was.
    if (index < 0 || index >= std::ssize(kTagTerms)) return;
    lobbyTagValueText->SetTerm(kTagTerms[index]);
}

void TabletLobbyOptionsScreen::UpdateAllSettingsButtons() {
    for (const TabletRule rule :
         {TabletRule::LobbyOptionsPrivacy, TabletRule::LobbyOptionsTag, TabletRule::CrossPlatformToggle}) {
        UpdateButtonValue(rule);
    }
}

void TabletLobbyOptionsScreen::SetLobbyTag(LobbyTags tag) {
    // Stored before the label is refreshed, because UpdateButtonValue reads the owner's tag from
    // here.
    SessionStart::Instance().lobbyTag = tag;
    TabletModalOverlay::BroadcastRuleChange(TabletRule::LobbyOptionsTag, static_cast<int>(tag), 0, false);
    UpdateButtonValue(TabletRule::LobbyOptionsTag);
    // Kept in step, so the label would still show this tag if the player stopped being the owner.
    shownTag = tag;
}

// The code and the password

void TabletLobbyOptionsScreen::ShowCode() {
    if (!lobbyCodeText) return;
    const RoomData* room = CurrentRoom();
    // Stays masked when there is no room, even with the code switched to visible.
    lobbyCodeText->SetText(lobbyCodeShown && room ? room->roomUuid : kHidden);
}

void TabletLobbyOptionsScreen::ShowPassword() {
    if (!passwordText) return;
    const RoomData* room = CurrentRoom();
    // A room without a password says so even while hidden, as the mask would suggest that there is
    // one.
    if (!room || room->roomPassword.empty()) return passwordText->SetText(Translate(kNoPassword));
    passwordText->SetText(passwordShown ? room->roomPassword : kHidden);
}

void TabletLobbyOptionsScreen::OnClickShowToggle() {
    // Flipped first, so that the sound and the text both follow the new state.
    lobbyCodeShown = !lobbyCodeShown;
    Audio::PostEvent(lobbyCodeShown ? "UI_Tablet_Online_Lobby_Code_Show" : "UI_Tablet_Online_Lobby_Code_Hide",
                     SceneObject());
    ShowCode();
}

void TabletLobbyOptionsScreen::OnClickCopyLobbyCode() {
    const RoomData* room = CurrentRoom();
    if (!room) return;
    // The full code is copied even while the label is masked.
    Desktop::SetClipboardText(room->roomUuid);
    Toast(Translate("Snapshot/ShareableCodeClipboard"));
}

void TabletLobbyOptionsScreen::OnClickPasswordShowToggle() {
    passwordShown = !passwordShown;
    Audio::PostEvent(passwordShown ? "UI_Tablet_Online_Lobby_Code_Show" : "UI_Tablet_Online_Lobby_Code_Hide",
                     SceneObject());
    ShowPassword();
}

void TabletLobbyOptionsScreen::OnClickCopyPassword() {
    const RoomData* room = CurrentRoom();
    // Taken from the room and not from the label, which may show only the mask.
    Desktop::SetClipboardText(room ? room->roomPassword : "");
    Toast(Translate("已复制房间密码"));
}

// The tablet

bool TabletLobbyOptionsScreen::OnPressBack(Ref<PickCursor> /*cursor*/) {
    const auto modal = tablet ? tablet->modalOverlay : nullptr;
    // Back closes an open or opening dialog first and returns true to say that the press is used
    // up. False leaves the press to the caller.
    if (!modal || !(modal->IsOpen() || modal->IsOpening())) return false;
    modal->OnCancel();
    return true;
}

void TabletLobbyOptionsScreen::OnModalOverlayClosed() {
    TabletScreen::OnModalOverlayClosed();
    // The dialog may have changed its rule, so just that rule's label is refreshed.
    if (const auto modal = tablet ? tablet->modalOverlay : nullptr) UpdateButtonValue(modal->currentOverlayType);
}

void TabletLobbyOptionsScreen::HandleEvent(GameEvent& e) {
    if (dynamic_cast<LanguageChangeEvent*>(&e)) {
        // The "no password" text is translated and must be set again in the new language. The room
        // code needs no translation.
        ShowPassword();
        return UpdateAllSettingsButtons();
    }
    const auto* received = dynamic_cast<NetworkMessageReceivedEvent*>(&e);
    if (!received || !LobbyManager::Instance() || LobbyManager::Instance()->isHost) return;
    const auto* rule = received->Read<MsgGameRuleSet>();
    if (!rule || rule->newRule != TabletRule::LobbyOptionsTag) return;
    // The value comes over the network, so it is checked before the cast. With four terms, 0 to 3
    // pass.
    if (rule->value < 0 || rule->value >= std::ssize(kTagTerms)) return;
    shownTag = static_cast<LobbyTags>(rule->value);
    // Changes nothing visible for the owner, whose label reads SessionStart.
    UpdateButtonValue(TabletRule::LobbyOptionsTag);
}

}  // namespace tarnwick
