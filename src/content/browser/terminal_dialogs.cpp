/*
 * Builds the share, report and delete dialogs of the level terminal as scene objects and hands
 * their parts to the components that run them. Each builder makes a root over the given area, adds
 * its dialog component, links it with the terminal in both directions, then adds the card, the
 * title and the level's picture and name. The controls sit under an inner area that fills the
 * root, so they share its coordinates and can be hidden apart from the card. Buttons are given a
 * job and a screen instead of a callback.
 */
#include "content/browser/terminal_dialogs.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/delete_dialog.h"
#include "game/browser/level_terminal.h"
#include "game/browser/report_dialog.h"
#include "game/browser/share_dialog.h"

namespace tarnwick {
namespace {

using namespace terminal_layout;
using Job = BuildButtonJobs;
using Screen = BuildScreenStates;
using Tone = kit::Tone;

/// The level's picture in its frame, and its name under it: what both dialogs show of the level.
struct LevelFace {
    // Neither pointer owns anything: both aim at components in the scene, and each builder copies
    // them into its dialog right away.
    Image* picture;
    Text* name;
};

// All three dialogs use these same boxes, so the level stays in one place whichever is open. The
// parent has to be the dialog's root or an area that fills it, or the boxes would be counted from
// another corner.
LevelFace AddLevelFace(GameObject& parent) {
    kit::Well(parent, "Frame", Box(24, 64, 330, 186));
    Image& picture = AddImage(parent, "Picture", Sprite(), Box(24, 64, 330, 186));
    // Keeps the picture's shape inside the frame: a square one comes out 186 by 186 in the 330 by
    // 186 box instead of being stretched.
    picture.preserveAspect = true;
    Text& name = Left(kit::Value(parent, "Name", kit::kTitleText, Box(24, 258, 330, 40)));
    return {&picture, &name};
}

/// Closes its dialog as the back key does.
void AddCloseButton(GameObject& parent, Job job, Screen page, float width) {
    // Placed from the right edge: at a width of 728, x is 662 and the button ends at 714, which
    // leaves 14. Callers pass area.size.x, so the area has to carry its width there in pixels.
    AddButton(parent, "Close", job, page, Box(width - 66, 12, 52, 44), "", Tone::Cream).buttonText->text = "x";
}

// Here the level's picture and name go into the code area and are hidden with it, while the title
// and close button stay on the root. The other two dialogs keep the picture and name on the root.
void AddShareDialog(GameObject& parent, LevelTerminal& terminal, const Placement& area) {
    GameObject& root = AddRect(parent, "Share Dialog", area);
    auto& dialog = root.AddComponent<ShareDialog>();
    dialog.levelTerminal = &terminal;
    terminal.dialogs.share = &dialog;
    kit::Card(root, "Back", Placement::Fill());
    Left(kit::Label(root, "LevelTerminal/ShareTitle", kit::kTitleText, Box(24, 12, 500, 44)));
    AddCloseButton(root, Job::CloseShareDialog, Screen::ShareDialog, area.size.x);

    GameObject& code = AddRect(root, "Code Area", Placement::Fill());
    dialog.codeAreaContainer = code;
    const LevelFace face = AddLevelFace(code);
    dialog.thumbnailImage = face.picture;
    dialog.levelNameText = face.name;
    dialog.loadingDataText = kit::Label(code, "LevelTerminal/ShareLoading", kit::kSmallText, Box(24, 140, 330, 30));
    dialog.loadingDataText->color = kit::kMuted;

    Text& shown = kit::Value(code, "Code", kit::kTitleText, Box(380, 64, 324, 56));
    shown.color = kit::kTeal;
    dialog.codeText = shown;
    Text& info = Left(kit::Paragraph(kit::Value(code, "Instructions", kit::kSmallText, Box(380, 124, 324, 72))));
    info.color = kit::kMuted;
    dialog.codeInfoText = info;
    // The dialog is handed the button's label, not the button, so that it can change the wording.
    dialog.generateCodeButtonText = AddButton(code, "Get Code", Job::ShareDialogGetCode, Screen::ShareDialog,
                                              Box(380, 204, 324, 52), "", Tone::Teal)
                                        .buttonText;
    AddButton(code, "Copy Text", Job::FeaturedShareAndroidButton, Screen::ShareDialog, Box(380, 266, 324, 52),
              "LevelTerminal/ShareCopyText", Tone::Yellow);
    // Each shows only while the settings name its page.
    AddButton(code, "Forum", Job::ShareReddit, Screen::ShareDialog, Box(380, 328, 157, 52), "LevelTerminal/ShareForum");
    // The two halves fill the 324 wide column: 380 to 537, a gap of 10, then 547 to 704.
    AddButton(code, "Post", Job::ShareTwitter, Screen::ShareDialog, Box(547, 328, 157, 52), "LevelTerminal/SharePost");
}

// The No button carries the close job here, in place of the corner button that the other two
// dialogs have. It sits with the question and Yes in the delete area, so hiding that area takes
// all three away.
void AddDeleteDialog(GameObject& parent, LevelTerminal& terminal, const Placement& area) {
    GameObject& root = AddRect(parent, "Delete Dialog", area);
    auto& dialog = root.AddComponent<DeleteDialog>();
    dialog.levelTerminal = &terminal;
    terminal.dialogs.deletion = &dialog;
    kit::Card(root, "Back", Placement::Fill());
    Left(kit::Label(root, "LevelTerminal/DeleteTitle", kit::kTitleText, Box(24, 12, 500, 44)));
    const LevelFace face = AddLevelFace(root);
    dialog.thumbnailImage = face.picture;
    dialog.levelNameText = face.name;
    // On the root, so it can still show once the delete area is hidden. Its box runs from 140 to
    // 180 down and the question's from 64 to 160, so they would overlap if both were shown.
    dialog.loadingIndicatorText = kit::Label(root, "LevelTerminal/Deleting", kit::kBodyText, Box(380, 140, 324, 40));
    dialog.loadingIndicatorText->color = kit::kMuted;

    GameObject& confirm = AddRect(root, "Delete Area", Placement::Fill());
    dialog.deleteArea = confirm;
    Left(kit::Paragraph(kit::Label(confirm, "LevelTerminal/DeleteSharedSure", kit::kBodyText, Box(380, 64, 324, 96))));
    AddButton(confirm, "Yes", Job::DeleteLevelConfirmButton, Screen::DeleteDialog, Box(380, 204, 157, 52),
              "LevelTerminal/DeleteYes", Tone::Pink);
    AddButton(confirm, "No", Job::CloseDeleteDialog, Screen::DeleteDialog, Box(547, 204, 157, 52),
              "LevelTerminal/DeleteNo");
}

/// One reason of a report: a row that ticks when chosen.
ReportReason& AddReasonRow(GameObject& parent, ReportReason::Reason reason, const std::string& term,
                           const Placement& where) {
    GameObject& object = AddRect(parent, "Reason " + std::to_string(static_cast<int>(reason)), where);
    auto& row = object.AddComponent<ReportReason>();
    row.reason = reason;
    auto& button = object.AddComponent<PickableBuildButton>();
    button.job = Job::ReportDialogReason;
    button.buildPage = Screen::ReportDialog;
    Image& well = kit::Well(object, "Well", Placement::Fill());
    button.image = well;
    button.outlines.emplace_back(well);
    // Not one of the button's graphics: the tick shows only on the chosen row.
    row.checkMarkImage =
        kit::Icon(well.SceneObject(), "check", Placement::Corner(align::kLeft, {10, 0}, {28, 28}), kit::kTeal);
    // The inset of 48 clears the tick, which starts at 10, is 28 wide and so ends at 38.
    Text& label = Left(kit::Label(well.SceneObject(), term, kit::kSmallText, Placement::Fill({48, 2, 10, 2})));
    label.color = kit::kPlum;
    button.buttonText = label;
    // The trigger takes the row's own size, so the placement must give one in pixels.
    button.pickColliders.emplace_back(AddBoxTrigger(object, where.size));
    return row;
}

void AddReportDialog(GameObject& parent, LevelTerminal& terminal, const Placement& area) {
    GameObject& root = AddRect(parent, "Report Dialog", area);
    auto& dialog = root.AddComponent<ReportDialog>();
    dialog.levelTerminal = &terminal;
    terminal.dialogs.report = &dialog;
    kit::Card(root, "Back", Placement::Fill());
    Left(kit::Label(root, "LevelTerminal/ReportTitle", kit::kTitleText, Box(24, 12, 600, 44)));
    AddCloseButton(root, Job::CloseReportDialog, Screen::ReportDialog, area.size.x);
    const LevelFace face = AddLevelFace(root);
    dialog.thumbnailImage = face.picture;
    dialog.levelNameText = face.name;
    // Has the same box as the Send button but hangs on the root, so it can take that button's
    // place when the report area is hidden.
    dialog.loadingIndicatorText =
        kit::Label(root, "LevelTerminal/ReportSending", kit::kBodyText, Box(24, 380, 330, 52));
    dialog.loadingIndicatorText->color = kit::kMuted;

    GameObject& report = AddRect(root, "Report Area", Placement::Fill());
    dialog.reportArea = report;
    // The order here is both the order on screen and the order in the dialog's list of reasons.
    constexpr std::pair<ReportReason::Reason, const char*> kReasons[] = {
        {ReportReason::Reason::InappropriateTitle, "LevelTerminal/Report/Title"},
        {ReportReason::Reason::InappropriateContent, "LevelTerminal/Report/Content"},
        {ReportReason::Reason::Spam, "LevelTerminal/Report/Spam"},
        {ReportReason::Reason::PersonalInformation, "LevelTerminal/Report/Personal"},
        {ReportReason::Reason::Copyright, "LevelTerminal/Report/Copyright"},
        {ReportReason::Reason::BrokenLevel, "LevelTerminal/Report/Broken"},
        {ReportReason::Reason::Custom, "LevelTerminal/Report/Other"}};
    // Rows are 46 high and 52 apart, which leaves gaps of 6. The seventh starts at 64 + 6 * 52 =
    // 376 and ends at 422; an eighth would end at 474, so check the area's height before adding
    // one.
    float y = 64;
    for (const auto& [reason, term] : kReasons) {
        dialog.reasons.emplace_back(AddReasonRow(report, reason, term, Box(380, y, 324, 46)));
        y += 52;
    }
    dialog.commentField = AddFieldButton(report, "Comment", Job::ReportDialogCustomReason, Screen::ReportDialog,
                                         Box(24, 306, 330, 56), "LevelTerminal/ReportComment", 200);
    dialog.submitButton = AddButton(report, "Submit", Job::ReportDialogSubmit, Screen::ReportDialog,
                                    Box(24, 380, 330, 52), "LevelTerminal/ReportSend", Tone::Teal);
}

}  // namespace

// Built shown, so that the book takes their buttons in with the rest of its page; the terminal hides them until asked.
void AddTerminalDialogs(GameObject& parent, LevelTerminal& terminal, const Placement& area) {
    // All three lie over the same area. A second call for the same terminal would point its
    // dialogs at the new objects and leave the old ones in the scene.
    AddShareDialog(parent, terminal, area);
    AddReportDialog(parent, terminal, area);
    AddDeleteDialog(parent, terminal, area);
}

}  // namespace tarnwick
