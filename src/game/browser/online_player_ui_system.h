#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"

namespace tarnwick {

class InventoryPage;
class LobbyPlayer;
class OnlinePlayerUI;
class PickableOnlineSettingButton;
class ReportUserDialog;
class UiRect;

/// The book's page of a room's players: a panel for each, one kick question that they share, and the report form.
/// Kicks and votes go to the host, which decides; the votes that a panel shows need as many as the host needs.
class OnlinePlayerUISystem : public Component, public IGameEventListener {
public:
    Template onlinePlayerUiPrefab;
    /// The places for panels, in display order, one for each seat.
    std::vector<Ref<UiRect>> slotPositions;
    /// Entry n - 1 holds the panel of the player with network number n.
    std::vector<Ref<OnlinePlayerUI>> onlinePlayerUis;
    Ref<PickableOnlineSettingButton> areYouSureMessage, areYouSureYes, areYouSureNo, areYouSureSlash;
    Ref<LobbyPlayer> lobbyPlayerUpForKick;
    Ref<InventoryPage> inventoryPage;
    Ref<UiRect> playerListContainer;
    Ref<ReportUserDialog> reportUserDialog;

    OnlinePlayerUISystem();

    void AddNewPlayer(LobbyPlayer& lobbyPlayer);
    void RemovePlayer(int networkNumber);
    int GetNumOnlinePlayerUIs() const;
    Ref<OnlinePlayerUI> PanelOf(int networkNumber) const;
    void UpdateVotesRequired();
    /// What the host asks of a vote: the devices in the session but the host's and the accused's.
    static int VotesRequired();

    void GetReadyToConfirmKick(LobbyPlayer& lobbyPlayer);
    void VoteToKickPlayer();
    void DoNotKickPlayer();
    bool KickQuestionShown() const;

    void DisplayReportDialog(LobbyPlayer& reporter, LobbyPlayer& reportedUser);
    void HideReportDialog();
    bool ReportDialogShown() const;

    void HandleEvent(GameEvent& e) override;

    /// The page shows now, so what is added to it shows too.
    bool PageOpen() const;

private:
    void Start() override;
    void Update() override;

    void AddPanel(LobbyPlayer& lobbyPlayer);
    void PlacePanels();
    void ShowKickQuestion(bool shown);

    /// The question has masked the other buttons, and lifts the mask as it goes.
    bool questionMasks = false;
};

}  // namespace tarnwick
