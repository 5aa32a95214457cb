#pragma once

#include "game/core/game_event.h"
#include "game/core/lobby_tags.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class TabletButton;
class TabletDisableGroup;
class TabletTextLabel;
struct RoomData;

/// The hub's settings of the room itself: its tag, and for an online room its code and the password that this player
/// entered with, each hidden until asked for and each copied on request. Only the room's owner, or the host of a
/// local session, changes the tag; the others see what the owner chose.
class TabletLobbyOptionsScreen : public TabletScreen, public IGameEventListener {
public:
    static constexpr const char* kHidden = "****";
    static constexpr const char* kNoPassword = "无密码";

    Ref<TabletTextLabel> lobbyTagValueText;
    Ref<TabletTextLabel> lobbyCodeText;
    Ref<TabletTextLabel> passwordText;
    Ref<TabletButton> inviteFriendsButton;
    /// What only the owner may press.
    Ref<TabletDisableGroup> lobbyOptionsGroup;

    bool lobbyCodeShown = false;
    bool passwordShown = false;
    /// The tag that the owner chose, as somebody else sees it.
    LobbyTags shownTag = LobbyTags::Fun;

    /// From the tag dialog: keeps the tag and tells everybody.
    void SetLobbyTag(LobbyTags tag);
    void UpdateButtonValue(TabletRule rule);
    void UpdateAllSettingsButtons();

    void OnClickShowToggle();
    void OnClickCopyLobbyCode();
    void OnClickPasswordShowToggle();
    void OnClickCopyPassword();

    bool OnPressBack(Ref<PickCursor> cursor) override;
    void OnModalOverlayClosed() override;
    void HandleEvent(GameEvent& e) override;

    /// The online room that this machine is in, if any.
    static const RoomData* CurrentRoom();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The room may have changed hands since the screen was last shown.
    void OnTransitionInBegin() override { ApplyRights(); }
    void ApplyRights();
    void ShowCode();
    void ShowPassword();
};

}  // namespace tarnwick
