// The dialogs that stand over the info pane: sharing a level, and deleting one of the player's own.

#include "engine/ui/image.h"
#include "game/browser/delete_dialog.h"
#include "game/browser/share_dialog.h"
#include "game/browser/snapshot_entry.h"
#include "game/browser/level_terminal.h"
#include "game/hub/custom_level_portal.h"

namespace tarnwick {
namespace {

Sprite ShownPicture(const SnapshotEntry& entry) {
    return entry.thumbnailImage ? entry.thumbnailImage->sprite : Sprite();
}

}  // namespace

void ShowSelectedLevelPicture(const Ref<Image>& image) {
    if (!image) return;
    const Ref<PickableBuildButton> selected = PickableBuildButton::SelectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    const LevelThumbnailCache::Picture picture = entry ? entry->Thumbnail() : nullptr;
    // Assigned even when it is null, so that the picture of the level selected before does not
    // stay. The image is then shown only if it has a picture or a sprite to fall back on.
    image->texture = picture;
    image->SetEnabled(picture || image->sprite);
}

void LevelTerminal::OpenShareDialog(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    if (!entry || !shareDialog) return;
    // Opening the dialog again while it is up must not overwrite the remembered screen: it would
    // become ShareDialog itself, and closing would lead straight back to the dialog.
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ShareDialog)
        stateBeforeDialog = PickableBuildButton::buildMenuCurrentState;
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::ShareDialog;
    shareDialog->SceneObject().SetActive(true);
    shareDialog->DisplayLevelData(ShareDialog::CodeToShow(*entry), entry->SnapshotName(), ShownPicture(*entry));
    UpdateVisibility();
}

void LevelTerminal::CloseShareDialog() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ShareDialog) return;
    if (shareDialog) {
        shareDialog->OnClose();
        shareDialog->SceneObject().SetActive(false);
    }
    PickableBuildButton::buildMenuCurrentState = stateBeforeDialog;
    UpdateVisibility();
}

void LevelTerminal::OpenDeleteDialog(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    // Needs a code, unlike sharing, because OnClickDeleteConfirm finds the level in the door slots
    // by it.
    if (!entry || entry->Code().empty() || !deleteDialog) return;
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::DeleteDialog)
        stateBeforeDialog = PickableBuildButton::buildMenuCurrentState;
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::DeleteDialog;
    deleteDialog->SceneObject().SetActive(true);
    deleteDialog->DisplayLevelInfo(entry->Code(), entry->featuredLevelData.name, ShownPicture(*entry));
    UpdateVisibility();
}

void LevelTerminal::CloseDeleteDialog() {
    if (PickableBuildButton::buildMenuCurrentState != BuildScreenStates::DeleteDialog) return;
    // A delete under way finishes first: its answer says what became of the level.
    if (deleteDialog && deleteDialog->Deleting()) return;
    if (deleteDialog) {
        deleteDialog->OnClose();
        deleteDialog->SceneObject().SetActive(false);
    }
    PickableBuildButton::buildMenuCurrentState = stateBeforeDialog;
    UpdateVisibility();
}

void LevelTerminal::OnClickDeleteConfirm(const std::string& code) {
    // CloseDeleteDialog returns without closing while the dialog still reports Deleting, so that
    // has to be over before this is called.
    CloseDeleteDialog();
    // By its code: a level of this device under the same name is another level, and stays.
    for (int slot = 0; slot < static_cast<int>(slotPortals.size()); ++slot) {
        const auto portal = GetPortalForSlot(slot);
        if (!portal || !portal->snapshotInfo) continue;
        const SnapshotInfo& info = *portal->snapshotInfo;
        // Every slot is checked, as one level can stand in several: with codes A, B and A,
        // deleting A clears slots 0 and 2. Without the test for an empty code, it would match each
        // slot whose level has none.
        if (!code.empty() && info.code == code) OnClickClearCode(slot);
    }
    PickableBuildButton::DeselectLastSelected();
    // Only a list chosen by a filter is drawn again, starting from the same first entry so that
    // the player keeps their place.
    if (currentFilter) UpdateFeaturedLevelView(firstFeaturedEntryIndex);
}

}  // namespace tarnwick
