/*
 * Builds the moderator's part of the level terminal as a tree of scene objects and hands the
 * pieces to the game classes that run it. AddTerminalAdmin is the way in: it adds the shield
 * button, the control on the info pane, the window of a level's reports and the panel with its
 * pages. Control comes back through presses, which hold a handle to a dialog or to the terminal
 * and call one of its methods. The entry points are kept in terminal.moderation, and each dialog
 * gets references to the texts, buttons and containers it fills. Rows are made from the templates,
 * which are set on the dialogs here.
 */
#include "content/browser/admin_panel.h"

#include <fmt/format.h>

#include "content/browser/terminal_dialogs.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/admin_batch_management_dialog.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_report_list.h"
#include "game/browser/admin_user_reports_dialog.h"
#include "game/browser/featured_batch_entry.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/view_reports_dialog.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/tablet/scroll_arrow_controller.h"

namespace tarnwick {
namespace {

using terminal_layout::Box;
using terminal_layout::Left;
using Tone = kit::Tone;
using Press = std::function<void(Ref<PickCursor>)>;

/// The whole screen of the terminal, below its glass's rim.
constexpr float kPanelWidth = 980, kPanelHeight = 556;
// The height of the batch, report and ranking rows. Cells in the report and ranking rows start 4
// pixels down and are kRowHeight - 8 tall, so 36 gives 28 pixels of text with 4 above and below.
constexpr float kRowHeight = 36;
/// A list of reports with its details, under the reports page's bar.
constexpr float kListHeight = 410;

// The resting colour of the batch, report and ranking rows. Their builders copy it into the row
// component, which paints the card through bgImage.
const Color kRowColour = kit::kCream;
// Used by the report and ranking rows. A chosen batch row turns teal with cream ink instead, so
// its ink has to change together with its background.
const Color kChosenRowColour = Color::Hex(0xd8f2ee);
const Color kPlainInk = kit::kPlum;
// The ink of a report that has been acknowledged. It is separate from the background colour, so a
// report can be both chosen and acknowledged and still show both.
const Color kDoneInk = kit::kMuted;

// Gives an object a button and the trigger that the cursor hits. An empty `press` connects
// nothing, which the row builders and the prompt's OK and Cancel rely on. The trigger takes its
// size from `size` and not from the object's rect, so the two have to be changed together. The
// image and outlines are left to the caller.
GenericButton& AddPress(GameObject& object, Vec2 size, Press press) {
    auto& button = object.AddComponent<GenericButton>();
    button.pickColliders.emplace_back(AddBoxTrigger(object, size));
    if (press) button.onClickWithCursor.Connect(object, std::move(press));
    return button;
}

/// A button with a face and a label; `label` gets the label when code changes it.
GenericButton& AddTextButton(GameObject& parent, const std::string& name, const Placement& where,
                             const std::string& term, Tone tone, Press press, Text** label = nullptr) {
    // The trigger is sized from where.size, so `where` must carry a real width and height; the
    // callers pass a Box.
    GameObject& object = AddRect(parent, name, where);
    auto& button = AddPress(object, where.size, std::move(press));
    Image& face = kit::ButtonFace(object, tone);
    button.image = face;
    button.outlines.emplace_back(face);
    Text& text = kit::ButtonLabel(face, tone, term);
    // Replaces the size that ButtonLabel chose, so it has to come after that call.
    text.fontSize = kit::kSmallText;
    // A label keeps room for a tall button's rim; a short button's label needs that room.
    if (where.size.y < 40) UiRect::Of(text.SceneObject()).SetPlacement(Placement::Fill({8, 1, 8, 5}));
    button.buttonText = text;
    // Written before the function returns, so a caller can pass the address of a local pointer and
    // store the text in its dialog straight away. Such callers pass an empty term, since the
    // dialog supplies the words.
    if (label) *label = &text;
    return button;
}

// Does the same as AddTextButton with an icon in place of the label, so buttonText stays unset.
GenericButton& AddIconPress(GameObject& parent, const std::string& name, const Placement& where,
                            const std::string& icon, Press press, Tone tone = Tone::Cream) {
    GameObject& object = AddRect(parent, name, where);
    auto& button = AddPress(object, where.size, std::move(press));
    Image& face = kit::ButtonFace(object, tone);
    button.image = face;
    button.outlines.emplace_back(face);
    kit::Icon(face.SceneObject(), icon, Placement::Fill({10, 10, 10, 10}));
    return button;
}

// Makes a hidden spinner that its owner switches on while it waits. One turn takes a second, and
// since -360 degrees looks the same as 0, the loop has no visible jump. The unscaled timing keeps
// it turning at that rate whatever the game's time scale is.
GameObject& AddSpinner(GameObject& parent, const Placement& where) {
    GameObject& spinner = AddImage(parent, "Spinner", "ui/kit#spinner", where, kit::kTeal).SceneObject();
    AddAnimator(spinner, Animator::Timing::Unscaled).Clip("Spin", 1).Loop().Rotation({{0, 0}, {1, -360}});
    spinner.SetActive(false);
    return spinner;
}

/// A column of rows from the top down, in the order of its children.
GameObject& AddColumn(GameObject& parent, const std::string& name, const Placement& where, float spacing = 4) {
    // Unlike AddScrolledColumn, this neither clips nor scrolls nor grows with its rows. A caller
    // whose rows may overrun has to put it in a clipping window, as AddReportList does.
    GameObject& column = AddRect(parent, name, where);
    auto& stack = column.AddComponent<StackLayout>();
    stack.vertical = true;
    stack.spacing = spacing;
    stack.stretch = true;
    return column;
}

/// A column in a clipping window that the wheel or two arrows beside it scroll. `window` is in the parent's pixels;
/// the arrows stand in the 34 pixels right of it.
ScrollArrowController& AddScrolledColumn(GameObject& parent, const std::string& name, Vec4 window, float spacing,
                                         Ref<GameObject>& column) {
    // The Vec4 is read as x, y, width, height, so its z and w are sizes and not a far corner.
    const float x = window.x, y = window.y, w = window.z, h = window.w;
    GameObject& view = AddRect(parent, name + " Window", Box(x, y, w, h));
    view.AddComponent<ClipMask>();
    // Pinned to the window's top with no height of its own; SizeToFit gives it the height of the
    // rows that the stack lays out. The column is therefore free to be taller than the window,
    // which is what leaves something to scroll.
    GameObject& contents = AddRect(view, name, Placement::Top(0));
    auto& stack = contents.AddComponent<StackLayout>();
    stack.vertical = true;
    stack.spacing = spacing;
    stack.stretch = true;
    contents.AddComponent<SizeToFit>();
    // Hands back the object that rows must be added to. Rows put under the window itself would be
    // outside the stack and would not scroll.
    column = contents;
    auto& scroller = view.AddComponent<ScrollArrowController>();
    scroller.scrollContents = UiRect::Of(contents);
    scroller.scrollContainer = UiRect::Of(view);
    // The arrows are children of `parent`, because inside the window the clip mask would cut them
    // off. For the batch list's window {10, 40, 268, 360} they stand at x = 10 + 268 + 4 = 282 and
    // end at 310, with Up at y = 40 and Down at 40 + 360 - 28 = 372, level with the window's lower
    // edge.
    const auto arrow = [&](const char* arrowName, const char* icon, float top) -> HoldableButton& {
        GameObject& object = AddRect(parent, name + " " + arrowName, Box(x + w + 4, top, 28, 28));
        auto& button = object.AddComponent<HoldableButton>();
        button.pickColliders.emplace_back(AddBoxTrigger(object, {28, 28}));
        Image& face = kit::ButtonFace(object, Tone::Cream);
        button.image = face;
        button.outlines.emplace_back(face);
        kit::Icon(face.SceneObject(), icon, Placement::Fill({5, 5, 5, 5}));
        return button;
    };
    scroller.scrollPlusButton = arrow("Up", "up", y);
    scroller.scrollMinusButton = arrow("Down", "down", y + h - 28);
    return scroller;
}

// Returns the text it was given, so it can wrap a kit call inside a larger expression.
Text& Muted(Text& text) {
    text.color = kit::kMuted;
    return text;
}

// Rows, made while the pages run

void BuildBatchRow(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(300, kRowHeight));
    auto& row = root.AddComponent<FeaturedBatchEntry>();
    // Its list stretches it; the part of the press outside the list's window is clipped away.
    Image& card = kit::Card(root, "Card", Placement::Fill());
    row.bgImage = card;
    // The right inset of 30 keeps a long name clear of the change mark, which is 20 wide and sits
    // 8 in from the edge, 28 in all.
    row.label = Left(kit::Value(card.SceneObject(), "Label", kit::kSmallText, Placement::Fill({12, 2, 30, 2})));
    Text& dirty =
        kit::Value(card.SceneObject(), "Changed", kit::kBodyText, Placement::Corner(align::kRight, {-8, 0}, {20, 30}));
    dirty.text = "*";
    row.dirtyMarker = dirty;
    row.deselectedBackgroundColor = kRowColour;
    row.deselectedFontColor = kPlainInk;
    row.selectedBackgroundColor = kit::kTeal;
    row.selectedFontColor = kit::kCream;
    // The trigger does not stretch with the row, so it is made wider than both scrolled columns of
    // the batch page, which are 268 and 328 wide.
    auto& button = AddPress(root, {360, kRowHeight}, {});
    button.outlines.emplace_back(card);
    // Rows sit 4 to 6 pixels apart, so the row builders switch off the change of size under the
    // cursor.
    button.hoveredScaleModifier = 0;
}

// Makes the divider that stands among the batch rows. It has no button, so it cannot be chosen
// like the rows around it.
void BuildPublishLine(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(300, 26));
    AddImage(root, "Rule", "ui/kit#frame", Placement::Corner(align::kLeft, {0, 0}, {300, 4}), kit::kOrange);
    // Added after the rule, so the tag covers the middle of the line.
    Image& tag = kit::ButtonFace(root, Tone::Yellow, Placement::Centered({0, 0}, {190, 24}));
    kit::Label(tag.SceneObject(), "Moderation/Batches/PublishedBelow", kit::kSmallText, Placement::Fill({8, 1, 8, 1}));
}

void BuildReportRow(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(560, kRowHeight));
    auto& row = root.AddComponent<AdminReportEntry>();
    Image& card = kit::Card(root, "Card", Placement::Fill());
    row.bgImage = card;
    // Cells are placed by hand, and AddReportList repeats the same left edges for its headings, so
    // moving a column means changing both. Each cell ends 6 pixels before the next: 10 + 150 = 160
    // and then 166, 166 + 130 = 296 and then 302, 302 + 130 = 432 and then 438. The last ends at
    // 554 of 560.
    const auto cell = [&](const std::string& name, float x, float width) -> Ref<Text> {
        return Left(kit::Value(card.SceneObject(), name, kit::kSmallText, Box(x, 4, width, kRowHeight - 8)));
    };
    row.dateText = cell("Date", 10, 150);
    row.reporterText = cell("Reporter", 166, 130);
    row.reportedText = cell("Reported", 302, 130);
    row.typeText = cell("Type", 438, 116);
    row.bgColorNormal = kRowColour;
    row.bgColorSelected = kChosenRowColour;
    row.fontColorNormal = kPlainInk;
    row.fontColorAcknowledged = kDoneInk;
    auto& button = AddPress(root, {560, kRowHeight}, {});
    button.outlines.emplace_back(card);
    button.hoveredScaleModifier = 0;
}

// The row for the list ordered by player, with three wider cells at 10, 270 and 390. Those edges
// must match rankingColumns in AddReportList, as the headings are separate objects.
void BuildRankingRow(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(560, kRowHeight));
    auto& row = root.AddComponent<AdminMostReportedEntry>();
    Image& card = kit::Card(root, "Card", Placement::Fill());
    row.bgImage = card;
    row.playerNameText =
        Left(kit::Value(card.SceneObject(), "Player", kit::kSmallText, Box(10, 4, 250, kRowHeight - 8)));
    row.reportCountText =
        Left(kit::Value(card.SceneObject(), "Count", kit::kSmallText, Box(270, 4, 110, kRowHeight - 8)));
    row.lastReportDateText =
        Left(kit::Value(card.SceneObject(), "Latest", kit::kSmallText, Box(390, 4, 164, kRowHeight - 8)));
    row.bgColorNormal = kRowColour;
    row.bgColorSelected = kChosenRowColour;
    auto& button = AddPress(root, {560, kRowHeight}, {});
    button.outlines.emplace_back(card);
    button.hoveredScaleModifier = 0;
}

// One line of a level's totals by reason, with the count on a badge and the reason beside it. It
// is for reading only and has no button.
void BuildBreakdownItem(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(300, 30));
    auto& item = root.AddComponent<AdminReportBreakdownItem>();
    Image& badge = kit::ButtonFace(root, Tone::Pink, Box(0, 2, 46, 26));
    item.reportCountText = kit::Value(badge.SceneObject(), "Count", kit::kSmallText, Placement::Fill({4, 1, 4, 1}));
    item.reportTypeText = Left(kit::Value(root, "Reason", kit::kSmallText, Box(56, 2, 244, 26)));
}

// A taller row, so that a comment can wrap over several lines. With the 6 pixels between rows, the
// 340 pixel window of AddLevelReports shows four whole rows: 4 * 78 + 3 * 6 = 330.
void BuildLevelReportRow(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(360, 78));
    auto& row = root.AddComponent<AdminLevelReportEntry>();
    Image& card = kit::Card(root, "Card", Placement::Fill());
    Text& text = Left(kit::Value(card.SceneObject(), "Text", kit::kSmallText, Placement::Fill({12, 6, 12, 6})));
    text.wrap = true;
    row.reasonText = text;
    auto& button = AddPress(root, {360, 78}, {});
    button.outlines.emplace_back(card);
    button.hoveredScaleModifier = 0;
}

// Each template pairs a name with the builder that fills an empty root. A builder receives only
// that root and knows no dialog or data, so the texts and what a click does have to be supplied
// after the row is made.
const Template kBatchRow{"AdminBatchRow", BuildBatchRow};
const Template kPublishLine{"AdminPublishLine", BuildPublishLine};
const Template kReportRow{"AdminReportRow", BuildReportRow};
const Template kRankingRow{"AdminRankingRow", BuildRankingRow};
const Template kBreakdownItem{"AdminReportBreakdownItem", BuildBreakdownItem};
const Template kLevelReportRow{"AdminLevelReportRow", BuildLevelReportRow};

// The panel's pages

void AddIndexPage(GameObject& page, AdminPanelDialog& panel) {
    struct Door {
        const char* name;
        const char* icon;
        const char* title;
        const char* line;
        Tone tone;
    };
    // Matched by index with `presses` below, so a new door needs an entry in both arrays, a higher
    // loop bound and room in the page's width.
    const Door doors[] = {{"Batches", "calendar", "Moderation/Batches/Title", "Moderation/Batches/About", Tone::Teal},
                          {"Reports", "flag", "Moderation/Reports/Title", "Moderation/Reports/About", Tone::Pink},
                          {"Log", "list", "Moderation/Log/Title", "Moderation/Log/About", Tone::Cream}};
    // The presses run long after this function has returned, so they capture a handle by value and
    // test it on each click. The other builders here follow the same pattern.
    const Ref<AdminPanelDialog> self = panel;
    const Press presses[] = {[self](Ref<PickCursor> cursor) {
                                 if (self) self->OnClickBatchManagement(cursor);
                             },
                             [self](Ref<PickCursor>) {
                                 if (self) self->OnClickViewUserReports();
                             },
                             [self](Ref<PickCursor>) {
                                 if (self) self->OnClickViewAdminActionLogs();
                             }};
    for (int i = 0; i < 3; ++i) {
        // A door is 282 wide with a gap of 24, which makes a step of 306. The doors start at 40,
        // 346 and 652, and the last ends at 934 of the panel's 980.
        const float x = 40 + 306.0f * static_cast<float>(i);
        GameObject& object = AddRect(page, doors[i].name, Box(x, 60, 282, 300));
        auto& button = AddPress(object, {282, 300}, presses[i]);
        Image& card = kit::Card(object, "Card", Placement::Fill());
        button.image = card;
        button.outlines.emplace_back(card);
        // Centred across the card: (282 - 100) / 2 = 91.
        Image& badge = kit::ButtonFace(card.SceneObject(), doors[i].tone, Box(91, 28, 100, 100));
        kit::Icon(badge.SceneObject(), doors[i].icon, Placement::Fill({20, 20, 20, 20}));
        kit::Label(card.SceneObject(), doors[i].title, kit::kTitleText, Box(16, 146, 250, 46));
        Muted(kit::Paragraph(kit::Label(card.SceneObject(), doors[i].line, kit::kSmallText, Box(20, 200, 242, 84))))
            .wrap = true;
    }
    Muted(kit::Label(page, "Moderation/IndexHint", kit::kSmallText, Box(40, 390, 900, 30)));
}

// Builds the single prompt that the whole panel shares: a question, a text field and two answers.
// The panel receives all of these parts and sets them for each use.
void AddModal(GameObject& page, AdminPanelDialog& panel) {
    // Added first, so it tints the page but lies under the prompt's card.
    kit::Well(page, "Shade", Placement::Fill()).color = kit::kPlum.WithAlpha(0.25f);
    GameObject& card = AddRect(page, "Prompt", Box(190, 70, 600, 300));
    kit::Card(card, "Back", Placement::Fill());
    kit::Icon(card, "ellipsis", Box(24, 41, 40, 40), kit::kTeal);
    Text& prompt = Left(kit::Value(card, "Text", kit::kBodyText, Box(76, 16, 500, 90)));
    prompt.wrap = true;
    panel.modalPrompt = prompt;

    GameObject& fieldObject = AddRect(card, "Field", Box(24, 120, 552, 60));
    Image& well = kit::Well(fieldObject, "Well", Placement::Fill());
    InputField& field = kit::ClippedField(well.SceneObject(), {16, 4, 16, 4}, kit::kBodyText, 200);
    panel.modalInputField = field;
    const Ref<AdminPanelDialog> self = panel;
    // The press covers the whole well and not just the text in it, so a click on the empty part of
    // the field also reaches the panel.
    auto& fieldButton = AddPress(fieldObject, {552, 60}, [self](Ref<PickCursor> cursor) {
        if (self) self->OnClickModalInputField(cursor);
    });
    fieldButton.image = well;
    fieldButton.outlines.emplace_back(well);
    panel.modalInputButton = fieldButton;
    // The field's own object switches with its button.
    UiRect::Of(field.SceneObject());

    // OK and Cancel are made with an empty press, so nothing happens on a click until something is
    // connected through the references the panel gets here.
    panel.modalOkButton = AddTextButton(card, "OK", Box(330, 214, 246, 60), "Moderation/Ok", Tone::Teal, {});
    panel.modalCancelButton =
        AddTextButton(card, "Cancel", Box(24, 214, 246, 60), "Moderation/Cancel", Tone::Cream, {});
}

void AddBatchPage(GameObject& page, AdminPanelDialog& panel) {
    // The dialog is a component of the page object itself, so it is switched on and off with the
    // page. It and the panel hold references to each other.
    auto& dialog = page.AddComponent<AdminBatchManagementDialog>();
    panel.batchManagementDialog = dialog;
    dialog.adminPanelDialog = panel;
    dialog.featuredBatchEntryPrefab = kBatchRow;
    dialog.publishLinePrefab = kPublishLine;
    const Ref<AdminBatchManagementDialog> self = dialog;
    // Turns a method of the dialog into a press. The lambda copies both the handle and the method
    // pointer, so it depends on nothing local to this function.
    const auto call = [self](void (AdminBatchManagementDialog::*method)(Ref<PickCursor>)) -> Press {
        return [self, method](Ref<PickCursor> cursor) {
            if (self) ((*self).*method)(cursor);
        };
    };

    // The batches, latest first
    GameObject& left = AddRect(page, "Batches", Box(20, 0, 320, 480));
    kit::Well(left, "Well", Box(0, 30, 320, 380));
    Muted(Left(kit::Label(left, "Moderation/Batches/ListHeader", kit::kSmallText, Box(4, 0, 316, 26))));
    // One call fills two fields: the scroller is returned, and the container for the rows is
    // written through the last argument.
    dialog.batchListScrollController =
        AddScrolledColumn(left, "List", {10, 40, 268, 360}, 4, dialog.featuredBatchListContainer);
    AddTextButton(left, "New", Box(0, 420, 154, 52), "Moderation/Batches/New", Tone::Cream,
                  call(&AdminBatchManagementDialog::OnClickAddNewBatch));
    AddTextButton(left, "Save", Box(166, 420, 154, 52), "Moderation/Batches/SaveAll", Tone::Teal,
                  call(&AdminBatchManagementDialog::OnClickSaveAll));

    // The chosen batch
    GameObject& area = AddRect(page, "Batch", Box(360, 0, 600, 480));
    dialog.featuredBatchCodeListArea = area;
    kit::Card(area, "Back", Placement::Fill());
    Muted(Left(kit::Label(area, "Moderation/Batches/Name", kit::kSmallText, Box(20, 12, 120, 40))));
    // The name and the publish time are buttons whose labels show the current value. They start
    // with an empty term, and the dialog keeps the label's text so that it can write the value
    // there.
    Text* name = nullptr;
    AddTextButton(area, "Name", Box(140, 12, 300, 44), "", Tone::Cream,
                  call(&AdminBatchManagementDialog::OnClickFeaturedBatchName), &name);
    dialog.featuredBatchNameButtonText = name;
    AddTextButton(area, "Delete", Box(452, 12, 128, 44), "Moderation/Batches/Delete", Tone::Pink,
                  call(&AdminBatchManagementDialog::OnClickDeleteBatch));
    Muted(Left(kit::Label(area, "Moderation/Batches/PublishAfter", kit::kSmallText, Box(20, 64, 120, 40))));
    Text* date = nullptr;
    AddTextButton(area, "Publish", Box(140, 64, 300, 44), "", Tone::Yellow,
                  call(&AdminBatchManagementDialog::OnClickPublishAfter), &date);
    dialog.featuredBatchPublishButtonText = date;
    kit::Icon(area, "calendar", Box(452, 68, 36, 36), kit::kMuted);
    Muted(Left(kit::Label(area, "Moderation/Batches/UtcNote", kit::kSmallText, Box(494, 64, 90, 44))));

    Muted(Left(kit::Label(area, "Moderation/Batches/Codes", kit::kSmallText, Box(20, 118, 300, 26))));
    kit::Well(area, "Codes Well", Box(20, 146, 380, 316));
    dialog.codeListScrollController =
        AddScrolledColumn(area, "Codes", {30, 154, 328, 300}, 4, dialog.featuredBatchCodeContainer);
    AddTextButton(area, "Add Code", Box(416, 146, 164, 52), "Moderation/Batches/AddCode", Tone::Teal,
                  call(&AdminBatchManagementDialog::OnClickAddCode));
    // The two arrows share the width of the buttons above and below them: 78 + 8 + 78 = 164. Up,
    // Down and Remove are stored in the dialog, while Add Code is wired only through its press.
    dialog.featuredCodeMoveUpButton =
        AddIconPress(area, "Up", Box(416, 210, 78, 52), "up", call(&AdminBatchManagementDialog::OnClickMoveCodeUp));
    dialog.featuredCodeMoveDownButton = AddIconPress(area, "Down", Box(502, 210, 78, 52), "down",
                                                     call(&AdminBatchManagementDialog::OnClickMoveCodeDown));
    dialog.featuredCodeRemoveButton =
        AddTextButton(area, "Remove", Box(416, 274, 164, 52), "Moderation/Batches/RemoveCode", Tone::Pink,
                      call(&AdminBatchManagementDialog::OnClickRemoveCode));
    // Hidden once it is filled, because no batch is chosen at the start. The dialog holds the area
    // in featuredBatchCodeListArea.
    area.SetActive(false);
    // The page starts 76 pixels down the panel, so a y of -56 lifts the spinner into the header,
    // 20 pixels from the top. It is still a child of the page and disappears with it.
    dialog.loadingSpinner = AddSpinner(page, Box(910, -56, 44, 44));
}

// Builds a list with paging and a details card, once for all reports and once for a single player.
// With `perPlayer` the rows move down to make room for the player's name and the ban card. Without
// it, the list's player and ban fields are not set here.
AdminReportList& AddReportList(GameObject& parent, AdminUserReportsDialog& dialog, bool perPlayer) {
    GameObject& root = AddRect(parent, perPlayer ? "Player Reports" : "All Reports", Box(0, 0, 960, kListHeight));
    auto& list = root.AddComponent<AdminReportList>();
    list.latestReportEntryPrefab = kReportRow;
    list.mostReportEntryPrefab = kRankingRow;
    const Ref<AdminReportList> self = list;
    const auto call = [self](void (AdminReportList::*method)(Ref<PickCursor>)) -> Press {
        return [self, method](Ref<PickCursor> cursor) {
            if (self) ((*self).*method)(cursor);
        };
    };

    // The ban card ends at 46 + 120 = 166, and 6 more pixels separate it from the headings.
    const float top = perPlayer ? 172 : 0;
    GameObject& reportHeads = AddRect(root, "Report Heads", Box(20, top, 560, 26));
    const std::pair<const char*, float> reportColumns[] = {{"Moderation/Reports/Date", 10},
                                                           {"Moderation/Reports/Reporter", 166},
                                                           {"Moderation/Reports/Reported", 302},
                                                           {"Moderation/Reports/Reason", 438}};
    for (const auto& [term, x] : reportColumns)
        Muted(Left(kit::Label(reportHeads, term, kit::kSmallText, Box(x, 0, 124, 26))));
    list.latestReportHeaderContainer = reportHeads;
    // Lies in exactly the same place as the report headings, and both are left active here. The
    // list holds the two containers separately, so it can show the headings that match the kind of
    // row it is listing.
    GameObject& rankingHeads = AddRect(root, "Ranking Heads", Box(20, top, 560, 26));
    const std::pair<const char*, float> rankingColumns[] = {
        {"Moderation/Reports/Player", 10}, {"Moderation/Reports/Count", 270}, {"Moderation/Reports/Latest", 390}};
    for (const auto& [term, x] : rankingColumns)
        Muted(Left(kit::Label(rankingHeads, term, kit::kSmallText, Box(x, 0, 160, 26))));
    list.mostReportHeaderContainer = rankingHeads;

    // The space above the rows is paid for by a shorter window. At 36 a row and 4 between, 292
    // pixels hold seven whole rows: 7 * 36 + 6 * 4 = 276.
    const float rowsHeight = perPlayer ? 150 : 292;
    // The well stands out 8 pixels from the window on each side, hence top + 28 against top + 36
    // and 16 more in each size.
    kit::Well(root, "Rows Well", Box(12, top + 28, 576, rowsHeight + 16));
    GameObject& window = AddRect(root, "Rows Window", Box(20, top + 36, 560, rowsHeight));
    window.AddComponent<ClipMask>();
    // These rows are turned by the page and not scrolled: the window clips the column, and nothing
    // here moves it.
    list.reportListContainer = AddColumn(window, "Rows", Placement::Fill(), 4);

    // Follows from the rows above it: 0 + 36 + 292 + 14 = 342 for all reports, and 172 + 36 + 150
    // + 14 = 372 for one player.
    const float pageY = top + 36 + rowsHeight + 14;
    AddIconPress(root, "Previous", Box(160, pageY, 46, 40), "left", call(&AdminReportList::OnClickPreviousPage));
    list.pageIndicatorText = kit::Value(root, "Page", kit::kSmallText, Box(214, pageY, 170, 40));
    AddIconPress(root, "Next", Box(392, pageY, 46, 40), "right", call(&AdminReportList::OnClickNextPage));

    // The chosen report
    const float detailsTop = 0;
    GameObject& details = AddRect(root, "Details", Box(604, detailsTop, 356, kListHeight - detailsTop));
    // The component sits on the outer object and its visible parts on the child "Shown". Hiding
    // the child when no report is chosen therefore leaves the component itself active.
    auto& contents = details.AddComponent<AdminReportContents>();
    list.reportContents = contents;
    contents.userReportsDialog = dialog;
    GameObject& shown = AddRect(details, "Shown", Placement::Fill());
    contents.contentRect = shown;
    kit::Card(shown, "Back", Placement::Fill());
    const Ref<AdminReportContents> what = contents;
    // A second adapter is needed because a pointer to a method of AdminReportContents cannot be
    // called on the list.
    const auto callContents = [what](void (AdminReportContents::*method)(Ref<PickCursor>)) -> Press {
        return [what, method](Ref<PickCursor> cursor) {
            if (what) ((*what).*method)(cursor);
        };
    };
    const float h = kListHeight - detailsTop;
    Muted(Left(kit::Label(shown, "Moderation/Reports/ReporterLabel", kit::kSmallText, Box(14, 10, 70, 34))));
    Text* reporter = nullptr;
    AddTextButton(shown, "Reporter", Box(84, 10, 258, 34), "", Tone::Cream,
                  callContents(&AdminReportContents::OnClickReporter), &reporter);
    contents.reporterButtonText = reporter;
    Muted(Left(kit::Label(shown, "Moderation/Reports/ReportedLabel", kit::kSmallText, Box(14, 50, 70, 34))));
    Text* reported = nullptr;
    AddTextButton(shown, "Reported", Box(84, 50, 258, 34), "", Tone::Cream,
                  callContents(&AdminReportContents::OnClickReported), &reported);
    contents.reportedButtonText = reported;
    const float commentHeight = 80;
    Muted(Left(kit::Label(shown, "Moderation/Reports/Comment", kit::kSmallText, Box(14, 92, 200, 22))));
    AddTextButton(shown, "Copy Comment", Box(212, 86, 130, 32), "Moderation/Reports/Copy", Tone::Cream,
                  callContents(&AdminReportContents::OnClickCopyComment));
    kit::Well(shown, "Comment Well", Box(14, 118, 328, commentHeight));
    Text& comment = Left(kit::Value(shown, "Comment Text", kit::kSmallText, Box(22, 122, 312, commentHeight - 8)));
    comment.wrap = true;
    contents.commentText = comment;
    // The lower half of the card is stacked from this value, so a taller comment pushes the chat
    // down and shrinks it. With a comment height of 80 the chat's heading is at 118 + 80 + 8 =
    // 206.
    const float chatTop = 118 + commentHeight + 8;
    Muted(Left(kit::Label(shown, "Moderation/Reports/Chat", kit::kSmallText, Box(14, chatTop, 200, 22))));
    AddTextButton(shown, "Copy Chat", Box(212, chatTop - 6, 130, 32), "Moderation/Reports/Copy", Tone::Cream,
                  callContents(&AdminReportContents::OnClickCopyChatLog));
    // Whatever the other parts leave: 410 - 206 - 26 - 58 = 120. The 26 is the heading, and the 58
    // is the acknowledge row, which starts 50 above the bottom, plus a gap of 8. The well thus
    // ends at 352 and the row begins at 360.
    const float chatHeight = h - chatTop - 26 - 58;
    kit::Well(shown, "Chat Well", Box(14, chatTop + 26, 328, chatHeight));
    GameObject& chatWindow = AddRect(shown, "Chat Window", Box(22, chatTop + 30, 312, chatHeight - 8));
    chatWindow.AddComponent<ClipMask>();
    Text& chat = Left(kit::Value(chatWindow, "Chat Text", kit::kSmallText, Placement::Fill()));
    chat.wrap = true;
    // A long chat is cut at the window's lower edge, and aligning it to the top keeps its
    // beginning in view.
    chat.alignment = align::kTopLeft;
    contents.chatLogText = chat;
    GameObject& ack = AddRect(shown, "Acknowledge", Box(14, h - 50, 328, 40));
    // The trigger spans the box and its label, so a click on the words counts as well. Only the
    // box is given as the button's image and outline.
    auto& ackButton = AddPress(ack, {328, 40}, callContents(&AdminReportContents::OnClickAcknowledgeCheckbox));
    Image& box = kit::ButtonFace(ack, Tone::Cream, Box(0, 2, 36, 36));
    ackButton.image = box;
    ackButton.outlines.emplace_back(box);
    contents.acknowledgedCheckmark = kit::Icon(box.SceneObject(), "check", Placement::Fill({6, 6, 6, 6}), kit::kTeal);
    Left(kit::Label(ack, "Moderation/Reports/Acknowledged", kit::kSmallText, Box(46, 4, 280, 32)));

    if (perPlayer) {
        list.playerInfoText = Left(kit::Value(root, "Player", kit::kTitleText, Box(20, 0, 560, 40)));
        GameObject& ban = AddRect(root, "Ban", Box(12, 46, 576, 120));
        kit::Card(ban, "Back", Placement::Fill());
        kit::Icon(ban, "gavel", Box(14, 12, 36, 36), kit::kPink);
        Text& info = Left(kit::Value(ban, "Ban Info", kit::kSmallText, Box(60, 6, 330, 108)));
        info.wrap = true;
        info.alignment = align::kTopLeft;
        list.banInfoText = info;
        list.banInfoSpinner = AddSpinner(ban, Box(14, 64, 36, 36));
        Text* banLabel = nullptr;
        // The list keeps this button's label as well as the button, since the wording can change.
        // The Unban button keeps the term it is given here.
        list.banPlayerButton = AddTextButton(ban, "Ban", Box(400, 10, 162, 46), "Moderation/Reports/Ban", Tone::Pink,
                                             call(&AdminReportList::OnClickBanCurrentPlayer), &banLabel);
        list.banButtonText = banLabel;
        list.unbanPlayerButton = AddTextButton(ban, "Unban", Box(400, 64, 162, 46), "Moderation/Reports/Unban",
                                               Tone::Cream, call(&AdminReportList::OnClickUnbanCurrentPlayer));
    }
    return list;
}

// Builds two views in one page: the main list under its bar of filters, and the list for a single
// player. One dialog runs both and holds their containers, so it can exchange them.
void AddReportsPage(GameObject& page, AdminPanelDialog& panel) {
    auto& dialog = page.AddComponent<AdminUserReportsDialog>();
    panel.userReportsDialog = dialog;
    dialog.adminPanelDialog = panel;
    const Ref<AdminUserReportsDialog> self = dialog;

    GameObject& main = AddRect(page, "Main", Placement::Fill());
    dialog.mainReportContainer = main;
    GameObject& bar = AddRect(main, "Show", Box(20, 0, 940, 44));
    // The order matters: a button's position here is the number passed to OnClickShow and also its
    // index in showButtons. A reordered or inserted entry changes what each number means to the
    // dialog.
    const char* shows[] = {"Moderation/Reports/ShowLatest", "Moderation/Reports/ShowMostReported",
                           "Moderation/Reports/ShowSubmitters", "Moderation/Reports/ShowWithNew"};
    for (int i = 0; i < 4; ++i) {
        // `i` is captured by value, so each button keeps its own number after the loop ends. A
        // step of 142 puts the buttons at 0, 142, 284 and 426, and the last ends at 562, before
        // the checkbox at 584.
        dialog.showButtons.emplace_back(AddTextButton(bar, shows[i], Box(142.0f * static_cast<float>(i), 0, 136, 44),
                                                      shows[i], Tone::Cream, [self, i](Ref<PickCursor>) {
                                                          if (self) self->OnClickShow(i);
                                                      }));
    }
    GameObject& hide = AddRect(bar, "Hide Acknowledged", Box(584, 0, 200, 44));
    // As with the acknowledge row, the trigger takes in the label beside the box.
    auto& hideButton = AddPress(hide, {200, 44}, [self](Ref<PickCursor> cursor) {
        if (self) self->OnClickHideAcknowledged(cursor);
    });
    Image& box = kit::ButtonFace(hide, Tone::Cream, Box(0, 4, 36, 36));
    hideButton.image = box;
    hideButton.outlines.emplace_back(box);
    dialog.hideAckCheckmark = kit::Icon(box.SceneObject(), "check", Placement::Fill({6, 6, 6, 6}), kit::kTeal);
    Left(kit::Label(hide, "Moderation/Reports/HideAcknowledged", kit::kSmallText, Box(44, 4, 156, 36)));
    Text* perPage = nullptr;
    AddTextButton(
        bar, "Per Page", Box(796, 0, 144, 44), "", Tone::Cream,
        [self](Ref<PickCursor>) {
            if (self) self->OnClickPerPage();
        },
        &perPage);
    dialog.perPageText = perPage;
    GameObject& mainList = AddRect(main, "List", Box(0, 54, 960, kListHeight));
    dialog.mainReportList = AddReportList(mainList, dialog, false);

    GameObject& player = AddRect(page, "Player", Placement::Fill());
    dialog.userReportContainer = player;
    dialog.userReportList = AddReportList(player, dialog, true);
    // The page opens on the main list, so the player's view waits hidden, already built and wired.
    player.SetActive(false);
    dialog.loadingSpinner = AddSpinner(page, Box(910, -56, 44, 44));
}

// This page is a fixed note with no component of its own, so unlike the batch and report pages it
// needs no reference to the panel.
void AddLogPage(GameObject& page) {
    GameObject& card = AddRect(page, "Note", Box(140, 60, 700, 260));
    kit::Card(card, "Back", Placement::Fill());
    kit::Icon(card, "list", Box(30, 30, 60, 60), kit::kMuted);
    Left(kit::Paragraph(kit::Label(card, "Moderation/Log/Note", kit::kBodyText, Box(110, 30, 560, 200)))).wrap = true;
}

// Builds the panel's frame and its pages. The component sits on the root, and everything visible
// hangs under "Main", which the panel can therefore hide without switching itself off.
void AddPanel(GameObject& content, LevelTerminal& terminal) {
    GameObject& root = AddRect(content, "Admin Panel", Box(14, 12, kPanelWidth, kPanelHeight));
    auto& panel = root.AddComponent<AdminPanelDialog>();
    terminal.moderation.panel = panel;
    GameObject& main = AddRect(root, "Main", Placement::Fill());
    panel.mainContentRect = main;
    kit::Card(main, "Back", Placement::Fill());

    // The header: the way back, the shield and the page's name.
    const Ref<LevelTerminal> owner = terminal;
    // Back goes to the terminal and not straight to the panel, so the terminal decides what is
    // left.
    AddIconPress(main, "Back", Box(14, 12, 52, 48), "back", [owner](Ref<PickCursor>) {
        if (owner) owner->BackOutOfSubmenu(false);
    });
    kit::Icon(main, "shield", Box(78, 14, 44, 44), kit::kTeal);
    panel.pageTitle = Left(kit::Value(main, "Title", kit::kTitleText, Box(130, 12, 600, 48)));
    AddIconPress(main, "Close", Box(kPanelWidth - 66, 12, 52, 48), "close", [owner](Ref<PickCursor>) {
        if (owner) owner->moderation.ClosePanel();
    });

    // The four pages are given this same area, 470 pixels tall below the header. They are all left
    // active here, and the panel holds a reference to each so that it can show one at a time.
    const Placement pageArea = Box(0, 76, kPanelWidth, kPanelHeight - 86);
    GameObject& index = AddRect(main, "Index", pageArea);
    panel.indexPageRect = index;
    AddIndexPage(index, panel);
    GameObject& batches = AddRect(main, "Featured Batches", pageArea);
    panel.listBatchesRect = batches;
    AddBatchPage(batches, panel);
    GameObject& reports = AddRect(main, "Player Reports", pageArea);
    panel.userReportsDialogRect = reports;
    AddReportsPage(reports, panel);
    GameObject& log = AddRect(main, "Moderator Log", pageArea);
    panel.adminActionLogsRect = log;
    AddLogPage(log);
    // Last, so that it lies over the page it covers.
    GameObject& modal = AddRect(main, "Prompt", Placement::Fill());
    panel.modalRect = modal;
    AddModal(modal, panel);
}

// Builds the window with the reports of one level: totals by reason on the left and the comments
// in a scrolled list on the right. It is separate from the panel and is closed through
// terminal.moderation.
void AddLevelReports(GameObject& content, LevelTerminal& terminal) {
    GameObject& root = AddRect(content, "Level Reports", Box(262, 70, 728, 452));
    auto& dialog = root.AddComponent<ViewReportsDialog>();
    dialog.levelTerminal = terminal;
    terminal.moderation.levelReports = dialog;
    dialog.breakdownItemPrefab = kBreakdownItem;
    dialog.commentPrefab = kLevelReportRow;
    kit::Card(root, "Back", Placement::Fill());
    kit::Icon(root, "flag", Box(20, 14, 40, 40), kit::kPink);
    Left(kit::Label(root, "Moderation/LevelReports/Title", kit::kTitleText, Box(70, 12, 560, 44)));
    const Ref<LevelTerminal> owner = terminal;
    AddIconPress(root, "Close", Box(728 - 66, 12, 52, 44), "close", [owner](Ref<PickCursor>) {
        if (owner) owner->moderation.CloseLevelReports();
    });
    // What depends on loaded data is grouped here, while the title, the close button and the
    // loading text are outside. The dialog can thus hide the data and still show that it is
    // loading.
    GameObject& area = AddRect(root, "Area", Placement::Fill());
    dialog.reportArea = area;
    dialog.levelNameText = Left(kit::Value(area, "Level", kit::kBodyText, Box(24, 62, 320, 34)));
    dialog.levelReportsText = Muted(Left(kit::Value(area, "Total", kit::kSmallText, Box(24, 96, 320, 26))));
    Muted(Left(kit::Label(area, "Moderation/LevelReports/ByReason", kit::kSmallText, Box(24, 130, 320, 24))));
    // This column does not scroll, so its height limits the reasons it can hold: eight take 8 * 30
    // + 7 * 2 = 254 of the 270 pixels, and a ninth would run past it.
    dialog.breakdownGrid = AddColumn(area, "Breakdown", Box(24, 158, 320, 270), 2);
    Muted(Left(kit::Label(area, "Moderation/LevelReports/Newest", kit::kSmallText, Box(350, 62, 360, 24))));
    kit::Well(area, "Reports Well", Box(344, 88, 372, 352));
    dialog.scrollArrowContainer = AddScrolledColumn(area, "Reports", {350, 94, 326, 340}, 6, dialog.commentList);
    Text& loading = Muted(kit::Label(root, "Moderation/LevelReports/Loading", kit::kBodyText, Box(24, 200, 680, 40)));
    dialog.loadingDataText = loading;
}

/// A shared level's reports, over the picture's bottom corner of the info pane.
void AddPaneControls(FeaturedQuickInfoPane& pane, LevelTerminal& terminal) {
    // Without an info column there is nowhere to put the control. It is left out, levelControls is
    // not set here, and the rest of the moderation interface is still built.
    if (!pane.levelInfoColumn) return;
    GameObject& controls = AddRect(*pane.levelInfoColumn, "Moderation", Box(190, 152, 148, 44));
    terminal.moderation.levelControls = controls;
    const Ref<LevelTerminal> owner = terminal;
    AddTextButton(controls, "Reports", Box(0, 0, 148, 44), "Moderation/LevelReports/Open", Tone::Yellow,
                  [owner](Ref<PickCursor>) {
                      // The chosen level is read at the moment of the click, so the button needs
                      // no update when the choice changes. With nothing chosen, the click does
                      // nothing.
                      if (owner && PickableBuildButton::selectedEntry)
                          owner->moderation.OpenLevelReports(PickableBuildButton::selectedEntry);
                  });
}

}  // namespace

// Adds everything to a terminal that already has its content object and info pane. The presses
// keep a handle to the terminal, and terminal.moderation receives what it needs to open and close
// the windows.
void AddTerminalAdmin(GameObject& content, LevelTerminal& terminal, FeaturedQuickInfoPane& pane) {
    // Between the tabs and the spinner; it shows only on a moderator's terminal.
    const Ref<LevelTerminal> owner = terminal;
    // Only the object is kept, as terminal.moderation shows or hides the whole button; the press
    // is already connected by then.
    GameObject& open = AddIconPress(
                           content, "Moderation", Box(898, 14, 40, 46), "shield",
                           [owner](Ref<PickCursor>) {
                               if (owner) owner->moderation.OpenPanel();
                           },
                           Tone::Teal)
                           .SceneObject();
    terminal.moderation.openButton = open;
    AddPaneControls(pane, terminal);
    AddLevelReports(content, terminal);
    // Built last, so that the panel lies over the shield and the window of level reports, which
    // share the same parent.
    AddPanel(content, terminal);
}

}  // namespace tarnwick
