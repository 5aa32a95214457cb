#include "content/browser/terminal_dialogs.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/delete_dialog.h"
#include "game/browser/share_dialog.h"
#include "game/browser/underground_computer.h"

namespace tarnwick {
namespace {

using namespace terminal_layout;
using Job = BuildButtonJobs;
using Screen = BuildScreenStates;
using Tone = kit::Tone;

/// The level's picture in its frame, and its name under it: what both dialogs show of the level.
struct LevelFace {
    Image* picture;
    Text* name;
};

LevelFace AddLevelFace(GameObject& parent) {
    kit::Well(parent, "Frame", Box(24, 64, 330, 186));
    Image& picture = AddImage(parent, "Picture", Sprite(), Box(24, 64, 330, 186));
    picture.preserveAspect = true;
    Text& name = Left(kit::Value(parent, "Name", kit::kTitleText, Box(24, 258, 330, 40)));
    return {&picture, &name};
}

/// Closes its dialog as the back key does.
void AddCloseButton(GameObject& parent, Job job, Screen page, float width) {
    AddButton(parent, "Close", job, page, Box(width - 66, 12, 52, 44), "", Tone::Cream).buttonText->text = "x";
}

void AddShareDialog(GameObject& parent, UndergroundComputer& terminal, const Placement& area) {
    GameObject& root = AddRect(parent, "Share Dialog", area);
    auto& dialog = root.AddComponent<ShareDialog>();
    dialog.undergroundComputer = &terminal;
    terminal.shareDialog = &dialog;
    kit::Card(root, "Back", Placement::Fill());
    Left(kit::Label(root, "UndergroundComputer/ShareTitle", kit::kTitleText, Box(24, 12, 500, 44)));
    AddCloseButton(root, Job::CloseShareDialog, Screen::ShareDialog, area.size.x);

    GameObject& code = AddRect(root, "Code Area", Placement::Fill());
    dialog.codeAreaContainer = code;
    const LevelFace face = AddLevelFace(code);
    dialog.thumbnailImage = face.picture;
    dialog.levelNameText = face.name;
    dialog.loadingDataText = kit::Label(code, "UndergroundComputer/ShareLoading", kit::kSmallText, Box(24, 140, 330, 30));
    dialog.loadingDataText->color = kit::kMuted;

    Text& shown = kit::Value(code, "Code", kit::kTitleText, Box(380, 64, 324, 56));
    shown.color = kit::kTeal;
    dialog.codeText = shown;
    Text& info = Left(kit::Paragraph(kit::Value(code, "Instructions", kit::kSmallText, Box(380, 124, 324, 72))));
    info.color = kit::kMuted;
    dialog.codeInfoText = info;
    dialog.generateCodeButtonText =
        AddButton(code, "Get Code", Job::ShareDialogGetCode, Screen::ShareDialog, Box(380, 204, 324, 52), "", Tone::Teal)
            .buttonText;
    AddButton(code, "Copy Text", Job::FeaturedShareAndroidButton, Screen::ShareDialog, Box(380, 266, 324, 52),
              "UndergroundComputer/ShareCopyText", Tone::Yellow);
    // Each shows only while the settings name its page.
    AddButton(code, "Forum", Job::ShareReddit, Screen::ShareDialog, Box(380, 328, 157, 52),
              "UndergroundComputer/ShareForum");
    AddButton(code, "Post", Job::ShareTwitter, Screen::ShareDialog, Box(547, 328, 157, 52),
              "UndergroundComputer/SharePost");
}

void AddDeleteDialog(GameObject& parent, UndergroundComputer& terminal, const Placement& area) {
    GameObject& root = AddRect(parent, "Delete Dialog", area);
    auto& dialog = root.AddComponent<DeleteDialog>();
    dialog.undergroundComputer = &terminal;
    terminal.deleteDialog = &dialog;
    kit::Card(root, "Back", Placement::Fill());
    Left(kit::Label(root, "UndergroundComputer/DeleteTitle", kit::kTitleText, Box(24, 12, 500, 44)));
    const LevelFace face = AddLevelFace(root);
    dialog.thumbnailImage = face.picture;
    dialog.levelNameText = face.name;
    dialog.loadingIndicatorText = kit::Label(root, "UndergroundComputer/Deleting", kit::kBodyText, Box(380, 140, 324, 40));
    dialog.loadingIndicatorText->color = kit::kMuted;

    GameObject& confirm = AddRect(root, "Delete Area", Placement::Fill());
    dialog.deleteArea = confirm;
    Left(kit::Paragraph(kit::Label(confirm, "UndergroundComputer/DeleteSharedSure", kit::kBodyText, Box(380, 64, 324, 96))));
    AddButton(confirm, "Yes", Job::DeleteLevelConfirmButton, Screen::DeleteDialog, Box(380, 204, 157, 52),
              "UndergroundComputer/DeleteYes", Tone::Pink);
    AddButton(confirm, "No", Job::CloseDeleteDialog, Screen::DeleteDialog, Box(547, 204, 157, 52),
              "UndergroundComputer/DeleteNo");
}

}  // namespace

// Built shown, so that the book takes their buttons in with the rest of its page; the terminal hides them until asked.
void AddTerminalDialogs(GameObject& parent, UndergroundComputer& terminal, const Placement& area) {
    AddShareDialog(parent, terminal, area);
    AddDeleteDialog(parent, terminal, area);
}

}  // namespace tarnwick
