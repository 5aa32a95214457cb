/*
 * Opens and closes the share, delete and report dialogs over the info pane. Each opening checks
 * its entry, switches the screen through `Enter`, activates and fills the dialog, and then
 * refreshes the terminal. Each closing first makes sure that its own screen is up, shuts the
 * dialog and goes back through `Leave`. One field, `beneath`, holds the return screen for all of
 * them.
 */
#include "game/browser/terminal_pane_dialogs.h"

#include "engine/ui/image.h"
#include "game/browser/delete_dialog.h"
#include "game/browser/level_terminal.h"
#include "game/browser/report_dialog.h"
#include "game/browser/share_dialog.h"
#include "game/browser/snapshot_entry.h"
#include "game/cursors/pickable_button.h"
#include "game/input/controller.h"

namespace tarnwick {
namespace {

// An entry without a thumbnail image gives a default sprite, so the dialogs can pass the result on
// unchecked.
Sprite ShownPicture(const SnapshotEntry& entry) {
    return entry.thumbnailImage ? entry.thumbnailImage->sprite : Sprite();
}

}  // namespace

void ShowSelectedLevelPicture(const Ref<Image>& image) {
    if (!image) return;
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    const LevelThumbnailCache::Picture picture = entry ? entry->Thumbnail() : nullptr;
    // Assigned even when null, so that the picture of the level selected before does not stay in
    // the frame.
    image->texture = picture;
    // With neither a picture nor a sprite there is nothing to draw, and the image is switched off.
    image->SetEnabled(picture || image->sprite);
}

void TerminalPaneDialogs::Enter(BuildScreenStates dialog) {
    // Without this test, entering a dialog twice would make it its own return screen. From
    // `FeaturedLevelTab`, two calls with `ShareDialog` leave `beneath` at `FeaturedLevelTab`, so
    // `Leave` still gets out.
    if (PickableBuildButton::buildMenuCurrentState != dialog) beneath = PickableBuildButton::buildMenuCurrentState;
    PickableBuildButton::buildMenuCurrentState = dialog;
}

void TerminalPaneDialogs::Leave() {
    PickableBuildButton::buildMenuCurrentState = beneath;
    terminal.UpdateVisibility();
}

void TerminalPaneDialogs::UpdateVisibility(BuildScreenStates screen) {
    if (share) share->SceneObject().SetActive(screen == BuildScreenStates::ShareDialog);
    if (deletion) deletion->SceneObject().SetActive(screen == BuildScreenStates::DeleteDialog);
    if (report) report->SceneObject().SetActive(screen == BuildScreenStates::ReportDialog);
}

void TerminalPaneDialogs::OpenShare(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    // Unlike deleting and reporting, sharing does not ask for a code or a shared level here;
    // `CodeToShow` settles what is displayed.
    if (!entry || !share) return;
    Enter(BuildScreenStates::ShareDialog);
    share->SceneObject().SetActive(true);
    share->DisplayLevelData(ShareDialog::CodeToShow(*entry), entry->SnapshotName(), ShownPicture(*entry));
    terminal.UpdateVisibility();
}

void TerminalPaneDialogs::CloseShare() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ShareDialog) return;
    if (share) {
        share->OnClose();
        share->SceneObject().SetActive(false);
    }
    Leave();
}

void TerminalPaneDialogs::OpenDelete(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    if (!entry || entry->Code().empty() || !deletion) return;
    Enter(BuildScreenStates::DeleteDialog);
    deletion->SceneObject().SetActive(true);
    deletion->DisplayLevelInfo(entry->Code(), entry->featuredLevelData.name, ShownPicture(*entry));
    terminal.UpdateVisibility();
}

void TerminalPaneDialogs::CloseDelete() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::DeleteDialog) return;
    // A delete under way finishes first: its answer says what became of the level.
    if (deletion && deletion->Deleting()) return;
    if (deletion) {
        deletion->OnClose();
        deletion->SceneObject().SetActive(false);
    }
    Leave();
}

void TerminalPaneDialogs::OpenReport(Ref<PickableBuildButton> button) {
    const Ref<SnapshotEntry> entry = button ? button->Entry() : nullptr;
    // Only a shared level can be reported; for a local one the call does nothing.
    if (!entry || !entry->Shared() || !report) return;
    Enter(BuildScreenStates::ReportDialog);
    report->SceneObject().SetActive(true);
    report->DisplayLevelInfo(entry->Code(), entry->featuredLevelData.name, ShownPicture(*entry));
    terminal.UpdateVisibility();
}

void TerminalPaneDialogs::CloseReport() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ReportDialog) return;
    // The dialog can be closed while its reason is still being typed. The field lock and the
    // button masks are global, so they would outlast the dialog and hold up the rest of the
    // terminal.
    if (Controller::InputFieldIsActive()) Controller::UnlockInputField();
    PickableButton::ResetMasks();
    if (report) {
        report->OnClose();
        report->SceneObject().SetActive(false);
    }
    Leave();
}

}  // namespace tarnwick
