/*
 * Builds the tablet's screen of the session's players: the list, the question before a kick and
 * the report form, three panels under one subdialog controller that starts on the list. The
 * builders only lay out objects, store references to them in the fields of the screen and of each
 * row's player, and connect the buttons; what is shown later is set through those fields. The rows
 * are made in advance, in a fixed number, and appended to the screen's slots. A press on a row's
 * key goes to that row's player, while the keys of the panels go to the screen.
 */
#include "content/screens/online_players_screen.h"

#include "content/screens/kit.h"
#include "engine/scene/template.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localize.h"
#include "game/browser/connection_quality_bars.h"
#include "game/browser/tablet_online_player.h"
#include "game/browser/tablet_online_players_screen.h"
#include "game/cursors/inventory_book.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

// One for each seat and a few more, for those who are still on their way out.
constexpr int kRows = 8;
// Eight rows of 62 with seven gaps of 4 take 524 units, and the list gives up 70 above and 16
// below, so the panel must be at least 610 high. A higher row or one more of them raises that
// figure.
constexpr float kRowHeight = 62;
constexpr float kRowWidth = 960;
constexpr int kLongestComment = 200;

// An empty term makes a plain text whose words are set later by code; any other term makes a
// localized label. The name reaches the object only in the first case, so a label with a term
// cannot be found by the name passed here.
TabletTextLabel& AddLabel(GameObject& parent, std::string name, const std::string& term, float fontSize,
                          const Placement& placement) {
    Text& text = term.empty() ? kit::Value(parent, std::move(name), fontSize, placement)
                              : kit::Label(parent, term, fontSize, placement);
    return text.SceneObject().AddComponent<TabletTextLabel>();
}

/// A button that the players' cursors press on the tablet.
TabletButton& AddButton(GameObject& parent, std::string name, const std::string& term, const Placement& placement,
                        TabletButton::ButtonType type = TabletButton::ButtonType::Simple) {
    GameObject& object = AddRect(parent, std::move(name), placement);
    auto& button = object.AddComponent<TabletButton>();
    Image& face = kit::ButtonFace(object, kit::Tone::Cream);
    face.takesPointer = true;
    button.background = face;
    button.buttonType = type;
    // The label sits under the face, not beside it, so it belongs to whatever moves or tints the
    // face. With an empty term there is no label at all, and a search of the button for one finds
    // nothing.
    if (!term.empty()) AddLabel(face.SceneObject(), "Label", term, kit::kSmallText, Placement::Fill({8, 4, 8, 8}));
    return button;
}

void BuildRow(GameObject& row, TabletOnlinePlayersScreen& screen) {
    UiRect::Of(row).SetPlacement(Placement::Sized(kRowWidth, kRowHeight));
    auto& player = row.AddComponent<TabletOnlinePlayer>();
    kit::Card(row, "Card", Placement::Fill({0, 2, 0, 2}));

    GameObject& main = AddRect(row, "Main", Placement::Fill({14, 0, 14, 0}));
    player.mainContainer = UiRect::Of(main);
    player.secondaryPlayerSpacer =
        UiRect::Of(AddRect(main, "Spacer", Placement::Corner(align::kLeft, {0, 0}, {30, 40})));

    GameObject& bars = AddRect(main, "Quality", Placement::Corner(align::kLeft, {34, 0}, {36, 36}));
    auto& quality = bars.AddComponent<TabletConnectionQualityBars>();
    quality.qualityImage = AddImage(bars, "Bars", "ui/icons#bars-great");
    // From worst to best. Keep this order, as nothing else in the list tells which picture stands
    // for which quality.
    quality.qualitySprites = {"ui/icons#bars-poor", "ui/icons#bars-slow", "ui/icons#bars-good", "ui/icons#bars-great"};
    quality.poorColour = kit::kPink;
    quality.slowColour = kit::kOrange;
    quality.goodColour = kit::kTeal;
    player.connectionQualityBars = quality;

    // Profiles cannot be shown here, so the name is a button that never takes a press.
    GameObject& name = AddRect(main, "Name", Placement::Corner(align::kLeft, {80, 0}, {300, 48}));
    player.playerNameButton = name.AddComponent<TabletButton>();
    player.playerNameButton->buttonType = TabletButton::ButtonType::Invisible;
    // In the player's colour, which a rim keeps readable on the card.
    player.playerNameText = kit::Outlined(kit::Value(name, "PlayerName", 26, Placement::Fill({8, 4, 8, 6})));
    player.playerNameText->alignment = align::kLeft;
    player.hostIndicatorText =
        AddLabel(main, "Host", "Network/Host", kit::kSmallText, Placement::Corner(align::kLeft, {390, 0}, {70, 36}));
    // Where the host's mark stands: a room's host has no row, and a session of this machine's own has no owner.
    player.ownerIndicatorText =
        AddLabel(main, "Owner", "Rooms/Owner", kit::kSmallText, Placement::Corner(align::kLeft, {390, 0}, {70, 36}));
    // The empty term leaves this blank until the number of votes is filled in.
    player.voteKickCountText =
        AddLabel(main, "Votes", "", kit::kSmallText, Placement::Corner(align::kLeft, {462, 0}, {60, 36}));

    // Three keys of 132 with two gaps of 8 take 412 of these 420 units, so a fourth key or a wider
    // one does not fit.
    GameObject& actions = AddRect(main, "Actions", Placement::Corner(align::kRight, {0, 0}, {420, 48}));
    AddRow(actions, 8, align::kRight);
    const Placement size = Placement::Sized(132, 46);
    player.reportButton = AddButton(actions, "Report", "Network/Report", size);
    player.reportButton->onClick.Connect(player, &TabletOnlinePlayer::OnClickReport);
    player.muteButton = AddButton(actions, "Mute", "Network/Mute", size);
    player.muteButton->onClick.Connect(player, &TabletOnlinePlayer::OnClickMute);
    // The label is kept because its word is meant to change with the state of the button. It
    // exists only because AddButton was given a term above; the same goes for the kick button's
    // label.
    player.muteButtonLabel = player.muteButton->GetComponentInChildren<TabletTextLabel>();
    player.voteKickButton = AddButton(actions, "Kick", "Network/Kick", size, TabletButton::ButtonType::Dangerous);
    player.voteKickButton->onClick.Connect(player, &TabletOnlinePlayer::OnClickKick);
    player.kickButtonLabel = player.voteKickButton->GetComponentInChildren<TabletTextLabel>();

    // It covers the same area as the main container, with the same margins, so the two are
    // readable only one at a time. The player holds both in order to switch between them.
    GameObject& connecting = AddRect(row, "Connecting", Placement::Fill({14, 0, 14, 0}));
    AddLabel(connecting, "Message", "Network/Connecting", kit::kBodyText, Placement::Fill());
    player.connectingMessageContainer = UiRect::Of(connecting);
    // The slots are in the order of the rows in the column, since BuildRow runs once for each row
    // from the top down.
    screen.onlinePlayerSlots.emplace_back(player);
}

GameObject& AddSubdialog(GameObject& parent, const std::string& name, const std::string& titleTerm) {
    GameObject& panel = AddRect(parent, name);
    // The title takes the height from 12 to 60, so a panel's own content has to start below that,
    // as the player list does at 70.
    AddLabel(panel, "Title", titleTerm, kit::kTitleText, Placement::Top(48, 12));
    return panel;
}

void BuildMainDialog(GameObject& parent, TabletOnlinePlayersScreen& screen) {
    GameObject& panel = AddSubdialog(parent, "Players", "Network/OnlinePlayers");
    screen.mainDialog = UiRect::Of(panel);
    screen.roomCodeText =
        AddLabel(panel, "RoomCode", "", kit::kBodyText, Placement::Corner(align::kTopRight, {-24, -18}, {260, 40}));
    GameObject& list = AddRect(panel, "List", Placement::Fill({20, 70, 20, 16}));
    AddColumn(list, 4);
    screen.playerList = UiRect::Of(list);
    for (int row = 0; row < kRows; ++row) BuildRow(AddRect(list, "Row"), screen);

    // The same players on cards in the book, where each player's own cursor reaches them.
    AddButton(panel, "PlayerCards", "Tablet/PlayerCards", Placement::Corner(align::kBottomRight, {-24, 16}, {240, 52}))
        .onClick.Connect(screen, [&screen](Ref<PickCursor>) {
            // Tablet and book are both tested before anything happens, so that the tablet is not
            // put away when there is no page to turn to. The local Ref still names the same tablet
            // after it has been hidden, whatever becomes of the screen's field.
            const Ref<Tablet> tablet = screen.tablet;
            if (!tablet || !tablet->book) return;
            tablet->OnHideTablet();
            tablet->book->GotoPage(PageTypes::OnlinePlayersPage);
        });
}

void BuildKickDialog(GameObject& parent, TabletOnlinePlayersScreen& screen) {
    GameObject& panel = AddSubdialog(parent, "KickPrompt", "Network/Kick");
    screen.kickConfirmDialog = UiRect::Of(panel);
    // The question is written when the panel opens. Neither of the buttons below says which player
    // is meant, so the screen has to remember that from the moment the question was asked.
    screen.promptTextLabel = AddLabel(panel, "Question", "", kit::kBodyText, Placement::Centered({0, 40}, {640, 120}));
    AddButton(panel, "Cancel", "Windows/Cancel", Placement::Centered({-120, -90}, {200, 60}))
        .onClick.Connect(screen, &TabletOnlinePlayersScreen::OnKickPromptCancel);
    TabletButton& confirm = AddButton(panel, "Confirm", "Network/Kick", Placement::Centered({120, -90}, {200, 60}),
                                      TabletButton::ButtonType::Dangerous);
    confirm.onClick.Connect(screen, &TabletOnlinePlayersScreen::OnKickPromptConfirm);
    screen.promptConfirmButtonLabel = confirm.GetComponentInChildren<TabletTextLabel>();
}

void BuildReportDialog(GameObject& parent, TabletOnlinePlayersScreen& screen) {
    GameObject& panel = AddSubdialog(parent, "Report", "Network/ReportPlayer");
    screen.reportDialog = UiRect::Of(panel);
    // A plain value and not a label, because a player's name is no term to be translated.
    screen.reportedPlayerName =
        kit::Value(panel, "ReportedName", kit::kTitleText, Placement::Centered({0, 130}, {600, 44}));
    AddLabel(panel, "ReasonCaption", "Network/ReportReason", kit::kBodyText,
             Placement::Centered({-180, 70}, {240, 40}));
    screen.reportReasonValueText =
        AddLabel(panel, "Reason", "", kit::kBodyText, Placement::Centered({120, 70}, {340, 40}));

    Image& background = kit::Well(panel, "Comment", Placement::Centered({0, -10}, {600, 90}));
    background.takesPointer = true;
    screen.reportDescriptionBackground = background;
    screen.reportDescriptionInputField =
        kit::TextField(background.SceneObject(), "CommentField", "", Placement::Fill({10, 8, 10, 8}), kLongestComment);
    // The well is the field's background, its parent and a button in one, so a cursor's press
    // anywhere on the box reaches OnClickReportReason. The button is of the invisible type because
    // the well already provides the look.
    auto& commentButton = background.SceneObject().AddComponent<TabletButton>();
    commentButton.buttonType = TabletButton::ButtonType::Invisible;
    commentButton.onClick.Connect(screen, &TabletOnlinePlayersScreen::OnClickReportReason);

    AddButton(panel, "Cancel", "Windows/Cancel", Placement::Centered({-120, -110}, {200, 60}))
        .onClick.Connect(screen, &TabletOnlinePlayersScreen::OnClickCancelReport);
    AddButton(panel, "Send", "Network/SendReport", Placement::Centered({120, -110}, {200, 60}))
        .onClick.Connect(screen, &TabletOnlinePlayersScreen::OnClickConfirmReport);
}

void BuildOnlinePlayersScreen(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Fill());
    root.AddComponent<CanvasGroup>();
    auto& screen = root.AddComponent<TabletOnlinePlayersScreen>();
    screen.canvasGroup = root.GetComponent<CanvasGroup>();

    GameObject& dialogs = AddRect(root, "Subdialogs");
    auto& controller = dialogs.AddComponent<TabletSubdialogController>();
    BuildMainDialog(dialogs, screen);
    BuildKickDialog(dialogs, screen);
    BuildReportDialog(dialogs, screen);
    // The list's panel is stored in mainDialog by BuildMainDialog, so this must come after it.
    // Setting the current panel as well as the starting one keeps the controller from beginning
    // with none.
    controller.startingSubdialog = controller.currentSubdialog = screen.mainDialog;
    screen.subdialogController = controller;
}

}  // namespace

void RegisterOnlinePlayersScreen() { Templates::Register("Tablet/OnlinePlayersScreen", BuildOnlinePlayersScreen); }

}  // namespace tarnwick
