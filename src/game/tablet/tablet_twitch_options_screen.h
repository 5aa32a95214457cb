#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "game/core/game_event.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class Image;
class InputField;
class TabletDisableGroup;
class TabletSimpleAnimator;
class TabletTextLabel;

/// The tablet's streaming page: voting on or off, the channel and whether its chat shows, with a mark for how the
/// connection stands. These settings are this machine's own.
class TabletTwitchOptionsScreen : public TabletScreen, public IGameEventListener {
public:
    enum class CheckMarkState { Hidden = 0, Success = 1, Failure = 2, Connecting = 3 };

    Ref<GameObject> successMark;
    Ref<GameObject> crossMark;
    Ref<GameObject> ellipsisMark;
    Ref<InputField> channelNameField;
    Ref<Image> channelNameBackground;
    Ref<TabletSimpleAnimator> channelNameInputAnimator;
    Ref<TabletTextLabel> votingEnabledValue;
    Ref<TabletTextLabel> chatDisplayValue;
    Ref<TabletTextLabel> successText;
    Ref<TabletDisableGroup> channelNameDisableGroup;
    CheckMarkState checkMarkState = CheckMarkState::Hidden;
    Color highlightColor = Color::Hex(0xffe9a8);

    void SetTwitchVotingEnabled(bool val);
    void SetTwitchChatDisplay(bool val);
    void OnClickChannelNameInput(Ref<PickCursor> cursor);
    void OnClickPartyBoxURL(Ref<PickCursor> cursor);
    void UpdateButtonValue(TabletRule overlayType);
    void UpdateAllSettingsButtons();
    void RefreshCheckMark();
    void RefreshConnectedText();

    bool OnPressBack(Ref<PickCursor> cursor) override;
    void OnModalOverlayClosed() override;
    void OpenModalOverlay(TabletRule rule) override;
    void HandleEvent(GameEvent& e) override;

protected:
    void Awake() override;
    void OnTransitionInBegin() override;
    void Update() override;

private:
    TabletRule openRule = TabletRule::None;
};

/// Shows the streaming settings only where they apply: on the host, and the rest only while voting is on.
class TwitchSettingsVisibilityToggler : public Component {
public:
    Ref<GameObject> settingsPane;
    Ref<GameObject> hostOnlyPane;
    std::vector<Ref<GameObject>> settingsToHideIfVotingOff;

protected:
    void Update() override;
};

}  // namespace tarnwick
