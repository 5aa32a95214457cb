#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class ConnectionQualityBars;
class Image;
class LobbyPlayer;
class OnlinePlayerUISystem;
class PickCursor;
class PickableOnlineSettingButton;
class Text;

/// One online player's panel in the book: name, connection bars, votes against them, and the buttons to mute, kick
/// or vote to kick, and report them.
class OnlinePlayerUI : public Component, public IGameEventListener {
public:
    Ref<LobbyPlayer> lobbyPlayer;
    Ref<OnlinePlayerUISystem> systemController;
    Ref<PickableOnlineSettingButton> muteButton, kickButton, playerName, reportButton;
    Ref<ConnectionQualityBars> connectionBars;
    /// "(votes/required)".
    Ref<Text> kickCountText;
    /// The labels of the mute and kick buttons, which say what a press would do.
    Ref<Text> muteLabel, kickLabel;
    int kickCount = 0;
    int votesRequired = 0;
    Ref<Image> twkNetIcon, psnVerifiedIcon;

    void Setup(LobbyPlayer* newLobbyPlayer, OnlinePlayerUISystem& owner);
    void KickPlayer();
    void ToggleMutePlayer();
    /// The reporter is the player of the cursor that pressed.
    void ShowReportDialogForPlayer(Ref<PickCursor> reportingCursor);
    void SetVotesRequired(int required);
    void SetVoteKickCount(int amount, int numVotesRequired);
    void UpdateKickCountText();
    /// Greys the report button once this player has been reported from this device.
    void RefreshButtons();

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::vector<Ref<PickableOnlineSettingButton>> Buttons() const;
};

}  // namespace tarnwick
