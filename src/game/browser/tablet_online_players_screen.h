#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "game/browser/user_reports.h"
#include "game/core/game_event.h"
#include "game/tablet/report_form.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class Image;
class InputField;
class LobbyPlayer;
class TabletOnlinePlayer;
class TabletSubdialogController;
class TabletTextLabel;
class Text;
class UiRect;

/// The players of the session, on the tablet: a list of rows, a kick confirmation and a report form, which slide into
/// each other. Kicks and votes go to the host, which decides.
class TabletOnlinePlayersScreen : public TabletScreen, public IGameEventListener, public ReportForm {
public:
    /// The rows that the template has, one for each player there may be.
    std::vector<Ref<TabletOnlinePlayer>> onlinePlayerSlots;
    /// In display order.
    std::vector<Ref<TabletOnlinePlayer>> activePlayerSlots;
    Ref<UiRect> playerList;
    Ref<TabletSubdialogController> subdialogController;
    Ref<UiRect> mainDialog, reportDialog, kickConfirmDialog;
    Ref<TabletTextLabel> promptTextLabel;
    Ref<TabletTextLabel> promptConfirmButtonLabel;
    Ref<InputField> reportDescriptionInputField;
    Ref<Image> reportDescriptionBackground;
    Ref<TabletTextLabel> reportReasonValueText;
    Ref<Text> reportedPlayerName;
    /// The code by which friends join this room; empty outside one.
    Ref<TabletTextLabel> roomCodeText;

    std::optional<UserReports::ReportInformation> reportInformation;
    int reportedNetworkNumber = -1;
    int kickingPlayerNetworkNumber = -1;
    Ref<LobbyPlayer> kickedLobbyPlayer;
    bool playerSlotsDirty = false;

    void AddNewPlayer(LobbyPlayer& lobbyPlayer);
    void RemovePlayer(int networkNumber);
    bool LobbyPlayerInList(const LobbyPlayer& lobbyPlayer) const;
    /// As many votes as the host asks for, which counts devices, not rows: the same figure as the book's cards.
    static int VotesRequired();

    void OpenReportDialog(LobbyPlayer& reporter, LobbyPlayer& reportedUser,
                          const std::string& reportedUserNameFiltered);
    void SetReportReason(UserReports::ReportReason reason);
    std::optional<int> ReportReasonChosen() const override;
    void ChooseReportReason(int reason) override;
    void UpdateReportReasonValueText();
    void OnClickReportReason(Ref<PickCursor> cursor);
    void OnClickCancelReport(Ref<PickCursor> cursor);
    void OnClickConfirmReport(Ref<PickCursor> cursor);

    void ShowKickPrompt(int kickingPlayer, LobbyPlayer& lobbyPlayer);
    void OnKickPromptConfirm(Ref<PickCursor> cursor);
    void OnKickPromptCancel(Ref<PickCursor> cursor);

    void RefreshAllKickCounts();
    void SortActivePlayers();

    bool OnPressBack(Ref<PickCursor> cursor) override;
    void HandleEvent(GameEvent& e) override;

    /// The device's lobby player of a row is hidden in online rooms: it is the host's placeholder.
    static bool InOnlineRoomGame();
    /// The session is in the hub.
    static bool InHub();
    /// This device's kick takes effect without a vote: it hosts, or owns the online room, in the hub.
    static bool KicksAtOnce();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Routine FadeCommentBackground(Color to);
    /// The rows' sorting ranks as they would be now, in the rows' order.
    std::vector<int> Ranks() const;
    bool RanksChanged() const;

    Color commentColour;
};

}  // namespace tarnwick
