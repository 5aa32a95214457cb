/*
 * Builds the sheet that lists the players of an online match, with the question before a kick and
 * the form for a report. The sheet's face carries an OnlinePlayerUISystem, which is handed the
 * slots, the parts of the question and the report dialog; the row for one player is a template of
 * its own that the system receives as a prefab. That template has to be registered before a book
 * with this sheet is built. Buttons on the rows and in the question say what they are for through
 * a job, while those in the report form are connected to the dialog's methods.
 */
#include "content/book/online_players_sheet.h"

#include "content/book/book_parts.h"
#include "content/browser/terminal_dialogs.h"
#include "content/screens/kit.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/connection_quality_bars.h"
#include "game/browser/online_player_ui.h"
#include "game/browser/online_player_ui_system.h"
#include "game/browser/pickable_online_setting_button.h"
#include "game/browser/report_user_dialog.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/inventory_page.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/net/player_manager.h"
#include "game/tablet/dropdown_menu.h"

namespace tarnwick::book {
namespace {

using PlayerJob = PickableOnlineSettingButton::OnlineSettingsButtonJobs;
using Tone = kit::Tone;

// Registration and lookup both use this constant, so the two cannot drift apart.
constexpr char kPanelTemplate[] = "OnlinePlayerPanel";
// In pixels of the sheet's canvas, 48 to a unit.
constexpr Vec2 kPanelSize{460, 78};
// The list and the report form both start here, so the form lies over the list.
constexpr float kListTop = 66;
// Panels are 78 high, so 82 leaves 4 pixels between two of them.
constexpr float kPanelStep = 82;
// The list's rectangle ends at 66 + 5 * 82 = 476, which leaves 12 pixels above the question.
constexpr float kQuestionTop = 488;
constexpr int kLongestComment = 200;

/// A top-middle placement on the sheet, y down from its top edge.
Placement OnSheet(float x, float y, Vec2 size) { return Placement::At(align::kTop, {x, -y - size.y / 2}, size); }

/// A plate with a label, and an icon before it when one is given.
PickableOnlineSettingButton& AddSettingButton(GameObject& parent, const std::string& name, PlayerJob job,
                                              const std::string& term, const Placement& where, Tone tone = Tone::Cream,
                                              const std::string& icon = "", const std::string& sound = "") {
    GameObject& object = AddRect(parent, name, where);
    auto& button = object.AddComponent<PickableOnlineSettingButton>();
    button.job = job;
    // The same face serves as the button's image and as its outline, so both follow one picture.
    Image& face = kit::ButtonFace(object, tone);
    button.image = face;
    button.outlines.emplace_back(face);
    button.buttonText = kit::ButtonLabel(face, tone, term);
    if (!icon.empty()) {
        // The icon needs contrast with its plate: plum on cream, cream on the coloured tones.
        const Color ink = tone == Tone::Cream ? kit::kPlum : kit::kCream;
        kit::Icon(face.SceneObject(), icon, Placement::Corner(align::kLeft, {8, 0}, {22, 22}), ink);
        // The icon takes up 8 to 30 pixels from the left, so the label is moved to start at 30;
        // without an icon it keeps its usual place.
        UiRect::Of(button.buttonText->SceneObject()).SetPlacement(Placement::Fill({30, 2, 6, 4}));
    }
    button.clickSoundEvent = sound;
    // The trigger is as large as the placement, so `where` needs a size of its own; one that
    // merely fills its parent would not give the cursors an area to press.
    button.pickColliders.emplace_back(AddBoxTrigger(object, where.size));
    return button;
}

/// A text on the sheet that rises and falls with it, but takes no press.
PickableOnlineSettingButton& AddLine(GameObject& parent, const std::string& name, PlayerJob job, const Placement& where,
                                     float fontSize, const std::string& term = "") {
    GameObject& object = AddRect(parent, name, where);
    auto& line = object.AddComponent<PickableOnlineSettingButton>();
    line.job = job;
    // It is a button only so that it has a job like the others; a press is refused, it does not
    // grow under a cursor, and it gets no trigger.
    line.cantClick = true;
    line.hoveredScaleModifier = 0;
    // Without a term the text is a plain value, for names and the like that are filled in later;
    // with one it is a translated label.
    line.buttonText = term.empty() ? kit::Value(object, "Text", fontSize) : kit::Label(object, term, fontSize);
    line.buttonText->color = kit::kPlum;
    return line;
}

void BuildPanel(GameObject& root) {
    // The row takes its size from its parent. The places below are worked out for kPanelSize,
    // which is also the size of the slots.
    UiRect::Of(root).SetPlacement(Placement::Fill());
    auto& panel = root.AddComponent<OnlinePlayerUI>();
    kit::Card(root, "Card", Placement::Fill());

    GameObject& bars = AddRect(root, "Quality", Placement::Corner(align::kTopLeft, {12, -8}, {30, 30}));
    auto& quality = bars.AddComponent<ConnectionQualityBars>();
    quality.cantClick = true;
    // Both fields refer to one image, so the picture that shows the quality is also the one the
    // button treats as its face.
    quality.image = quality.qualityImage = AddImage(bars, "Bars", "ui/icons#bars-great");
    // Ordered from the poorest connection to the best, as are the three colours below; the best
    // has no colour set here.
    quality.qualitySprites = {"ui/icons#bars-poor", "ui/icons#bars-slow", "ui/icons#bars-good", "ui/icons#bars-great"};
    quality.poorColour = kit::kPink;
    quality.slowColour = kit::kOrange;
    quality.goodColour = kit::kTeal;
    panel.connectionBars = quality;

    // The name in the player's colour, which a rim keeps readable on the card.
    panel.playerName =
        AddLine(root, "Name", PlayerJob::PlayerName, Placement::Corner(align::kTopLeft, {54, -4}, {264, 36}), 24);
    kit::Outlined(*panel.playerName->buttonText);
    panel.playerName->buttonText->alignment = align::kLeft;
    // Names differ in length, so the text shrinks to stay within its 264 pixels and off the icons,
    // which start at 322.
    panel.playerName->buttonText->bestFit = true;
    panel.twkNetIcon = kit::Icon(root, "globe", Placement::Corner(align::kTopLeft, {322, -10}, {22, 22}));
    panel.psnVerifiedIcon =
        kit::Icon(root, "check", Placement::Corner(align::kTopLeft, {346, -10}, {22, 22}), kit::kTeal);
    panel.kickCountText =
        kit::Value(root, "Votes", kit::kSmallText, Placement::Corner(align::kTopRight, {-12, -6}, {86, 30}));
    panel.kickCountText->color = kit::kPink;
    panel.kickCountText->alignment = align::kRight;

    const Vec2 size{140, 34};
    // Centred on their rectangles, as their colliders are.
    const auto place = [&](float x) { return Placement::At(align::kBottomLeft, Vec2{x, 6} + size / 2.0f, size); };
    // Three plates of 140 at 10, 160 and 310 fill the 460 pixels with gaps and margins of 10. The
    // first has its middle at (80, 23), measured from the bottom left.
    panel.muteButton = AddSettingButton(root, "Mute", PlayerJob::PlayerMute, "Network/Mute", place(10), Tone::Cream,
                                        "chat", "UI_Players_Mute");
    panel.kickButton = AddSettingButton(root, "Kick", PlayerJob::PlayerKick, "Network/Kick", place(160), Tone::Cream,
                                        "close", "UI_Players_Kick");
    panel.reportButton = AddSettingButton(root, "Report", PlayerJob::PlayerReport, "Network/Report", place(310),
                                          Tone::Cream, "flag", "UI_Players_Report");
    // These are the buttons' own texts and not further ones, so a change through the panel shows
    // on the button.
    panel.muteLabel = panel.muteButton->buttonText;
    panel.kickLabel = panel.kickButton->buttonText;
}

void AddKickQuestion(GameObject& face, OnlinePlayerUISystem& overlay) {
    // The message takes 488 to 528 and the answers 534 to 578, just within the sheet's height of
    // 12.2 * 48 = 585.6 pixels.
    overlay.areYouSureMessage =
        AddLine(face, "KickQuestion", PlayerJob::AreYouSureText, OnSheet(0, kQuestionTop, {440, 40}), kit::kBodyText);
    overlay.areYouSureMessage->buttonText->bestFit = true;
    const Vec2 size{150, 44};
    overlay.areYouSureYes =
        AddSettingButton(face, "KickYes", PlayerJob::AreYouSureYes, "Network/Yes",
                         OnSheet(-90, kQuestionTop + 46, size), Tone::Pink, "", "UI_Players_KickConfirm");
    // The slash fills the gap between the answers exactly: Yes ends at -90 + 75 = -15, No begins
    // at 15, and the slash is 30 wide.
    overlay.areYouSureSlash =
        AddLine(face, "KickSlash", PlayerJob::AreYouSureSlash, OnSheet(0, kQuestionTop + 46, {30, 44}), kit::kBodyText);
    // The line was made without a term, so its text is written here directly.
    overlay.areYouSureSlash->buttonText->text = "/";
    overlay.areYouSureNo = AddSettingButton(face, "KickNo", PlayerJob::AreYouSureNo, "Network/No",
                                            OnSheet(90, kQuestionTop + 46, size), Tone::Cream, "", "UI_Players_Cancel");
}

void AddReportForm(GameObject& face, OnlinePlayerUISystem& overlay) {
    // At 500 high the form reaches from 66 to 566, over the list and most of the kick question as
    // well.
    GameObject& form = AddRect(face, "ReportForm", OnSheet(0, kListTop, {460, 500}));
    auto& dialog = form.AddComponent<ReportUserDialog>();
    // The dialog and the system refer to each other, so both links are set as soon as the dialog
    // exists.
    dialog.onlinePlayerUISystem = overlay;
    overlay.reportUserDialog = dialog;
    using terminal_layout::Box;

    kit::Label(form, "Network/ReportPlayer", kit::kBodyText, Box(0, 0, 460, 36)).color = kit::kMuted;
    dialog.reportedUserName = kit::Value(form, "ReportedName", kit::kTitleText, Box(40, 40, 380, 48));
    dialog.reportedUserName->color = kit::kPlum;
    // The reported name can be of any length, so it shrinks to stay between the two icons.
    dialog.reportedUserName->bestFit = true;
    dialog.twkNetIcon = kit::Icon(form, "globe", Box(6, 52, 26, 26));
    dialog.psnVerifiedIcon = kit::Icon(form, "check", Box(428, 52, 26, 26), kit::kTeal);

    kit::Label(form, "Network/ReportReason", kit::kBodyText, Box(0, 104, 130, 44)).color = kit::kPlum;
    // The comment lies under the list, which opens over it.
    GameObject& comment = AddRect(form, "Comment", Box(0, 166, 460, 150));
    // The field is wrapped in a button because cursors press triggers: the press reaches the
    // dialog, which then activates the field.
    auto& commentButton = comment.AddComponent<GenericButton>();
    Image& well = kit::Well(comment, "Well", Placement::Fill());
    commentButton.image = well;
    commentButton.outlines.emplace_back(well);
    commentButton.hoveredScaleModifier = 0.3f;
    InputField& field = kit::ClippedField(well.SceneObject(), {14, 10, 14, 10}, kit::kSmallText, kLongestComment);
    Localize::Set(field.placeholder->SceneObject(), "Network/ReportPlayerCommentsTitle");
    // Has to match the size of the comment's box above, so that the whole well can be pressed.
    commentButton.pickColliders.emplace_back(AddBoxTrigger(comment, {460, 150}));
    commentButton.onClickWithCursor.Connect(dialog, &ReportUserDialog::ActivateCommentInputField);
    dialog.commentButton = commentButton;
    dialog.commentInputField = field;

    // Made after the comment box so that the opened list is drawn over it; keep this order.
    dialog.reasonDropdown = terminal_layout::AddDropdown(form, "Reason", Box(140, 104, 320, 44),
                                                         {{"Network/ReportUserReasons/OffensiveMessage", {}},
                                                          {"Network/ReportUserReasons/OffensiveUsername", {}},
                                                          {"Network/ReportUserReasons/DisruptiveBehaviour", {}},
                                                          {"Network/ReportUserReasons/Cheating", {}},
                                                          {"Network/ReportUserReasons/Other", {}}});

    // Makes a button of the form's bottom row. Both are 200 wide, at 20 and 240, so they stand in
    // the 460 pixels with margins and a gap of 20.
    const auto button = [&](const char* name, const char* term, Tone tone, float x,
                            const char* sound) -> GenericButton& {
        GameObject& object = AddRect(form, name, Box(x, 340, 200, 52));
        auto& made = object.AddComponent<GenericButton>();
        Image& buttonFace = kit::ButtonFace(object, tone);
        made.image = buttonFace;
        made.outlines.emplace_back(buttonFace);
        made.buttonText = kit::ButtonLabel(buttonFace, tone, term);
        made.clickSoundEvent = sound;
        // Repeats the width and height of the box above; change them together.
        made.pickColliders.emplace_back(AddBoxTrigger(object, {200, 52}));
        return made;
    };
    dialog.cancelButton = button("Cancel", "Windows/Cancel", Tone::Cream, 20, "UI_Players_Cancel");
    dialog.cancelButton->onClick.Connect(dialog, &ReportUserDialog::OnClickCancel);
    dialog.submitButton = button("Send", "Network/SendReport", Tone::Teal, 240, "UI_Players_ReportSent");
    dialog.submitButton->onClick.Connect(dialog, &ReportUserDialog::OnClickSubmit);
}

}  // namespace

// The builder is local to this file, so other code can register the panel only through this
// function.
void RegisterOnlinePlayerPanel() { Templates::Register(kPanelTemplate, BuildPanel); }

void AddOnlinePlayersSheet(InventoryBook& book) {
    InventoryPage& sheet = AddSheet(book, "OnlinePlayers", PageTypes::OnlinePlayersPage);
    sheet.onlineOnly = true;
    AddHeading(sheet, "Network/OnlinePlayers");
    // Opened from a key or a plate, not counted through.
    sheet.pageNumberText->color = colors::kClear;
    GameObject& face = SheetCanvas(sheet);
    AddHitArea(face);

    auto& overlay = face.AddComponent<OnlinePlayerUISystem>();
    overlay.inventoryPage = sheet;
    // Get is asked while the book is being built, so RegisterOnlinePlayerPanel must have run.
    overlay.onlinePlayerUiPrefab = Templates::Get(kPanelTemplate);
    GameObject& list = AddRect(face, "PlayerList", OnSheet(0, kListTop, {kPanelSize.x, kPanelStep * 5}));
    overlay.playerListContainer = UiRect::Of(list);
    for (int seat = 0; seat < PlayerManager::maxPlayers; ++seat) {
        // Slots are stored in seat order, so the index in slotPositions is the seat. Placements go
        // by the middle: seat 0 lies at -39 and seat 1 at -82 - 39 = -121 from the top of the
        // list.
        overlay.slotPositions.emplace_back(UiRect::Of(AddRect(
            list, "Slot " + std::to_string(seat + 1),
            Placement::At(align::kTop, {0, -kPanelStep * static_cast<float>(seat) - kPanelSize.y / 2}, kPanelSize))));
    }
    // The question and the form are added after the list, so they come later among the face's
    // children and lie over it.
    AddKickQuestion(face, overlay);
    AddReportForm(face, overlay);
}

}  // namespace tarnwick::book
