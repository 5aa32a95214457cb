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
    Ref<PickableOnlineSettingButton> MuteButton, KickButton, PlayerName, ReportButton;
    Ref<ConnectionQualityBars> ConnectionBars;
    /// "(votes/required)".
    Ref<Text> KickCountText;
    /// The labels of the mute and kick buttons, which say what a press would do.
    Ref<Text> MuteLabel, KickLabel;
    int kickCount = 0;
    int votesRequired = 0;
    Ref<Image> TWKNetIcon, PSNVerifiedIcon;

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

    void handleEvent(GameEvent& e) override;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::vector<Ref<PickableOnlineSettingButton>> Buttons() const;
};

}  // namespace tarnwick
