#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class LobbyPlayer;
class PickCursor;
class TabletButton;
class TabletConnectionQualityBars;
class TabletOnlinePlayersScreen;
class TabletTextLabel;
class Text;
class UiRect;

/// One player on the online players screen, with the buttons to report, mute and kick them.
class TabletOnlinePlayer : public Component {
public:
    static constexpr int kWaitingRank = 9999;

    Ref<TabletConnectionQualityBars> connectionQualityBars;
    Ref<Text> playerNameText;
    Ref<LobbyPlayer> lobbyPlayer;
    int networkNumber = 0;
    Ref<TabletButton> reportButton, muteButton, voteKickButton;
    Ref<TabletTextLabel> muteButtonLabel, kickButtonLabel;
    Ref<TabletTextLabel> voteKickCountText;
    Ref<TabletTextLabel> hostIndicatorText;
    /// In an online room, marks the room's owner, whom the invisible host's row would otherwise leave unmarked.
    Ref<TabletTextLabel> ownerIndicatorText;
    /// Indents a device's second and later players.
    Ref<UiRect> secondaryPlayerSpacer;
    Ref<UiRect> mainContainer;
    Ref<UiRect> connectingMessageContainer;
    Ref<TabletButton> playerNameButton;

    std::string shownName;
    int kickCount = 0;
    bool waitingForLocalNumber = false;
    int sortingRank = kWaitingRank;

    void Initialize(LobbyPlayer& player);
    void RefreshKickButton();
    void SetVoteKickCount(int amount, int numVotesRequired);
    void OnPlayerReported();
    int CompareTo(const TabletOnlinePlayer& other) const { return sortingRank - other.sortingRank; }
    /// The room's owner, in an online room; nobody elsewhere.
    bool IsRoomOwner() const;

    void OnClickReport(Ref<PickCursor> cursor);
    void OnClickMute(Ref<PickCursor> cursor);
    void OnClickKick(Ref<PickCursor> cursor);

private:
    void Update() override;

    void ShowWhenInitialized();
    Ref<TabletOnlinePlayersScreen> Screen() const;
};

}  // namespace tarnwick
