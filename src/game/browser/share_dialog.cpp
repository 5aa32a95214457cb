/*
 * Runs the dialog that shows a level's share code, copies it, or uploads a level of this device to
 * get one. DisplayLevelData fills the dialog, while the buttons act on the entry selected in
 * PickableBuildButton. Both the code button and the posting buttons upload through GetCode when
 * the entry has no code, and its callback receives the new code or an empty text. Codes of this
 * device's levels are looked up by level name in the main user's save. An entering
 * PlayerInGameRuleEvent refreshes the open dialog, or closes it when no entry is selected.
 */
#include "game/browser/share_dialog.h"

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/level_terminal.h"
#include "game/browser/pickable_build_button.h"
#include "game/browser/snapshot_entry.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/level_posts.h"

namespace tarnwick {
namespace {

std::string AssociatedCode(const std::string& levelName) {
    const auto& codes = StatTracker::Instance().GetSaveFileDataForMainUser().localSnapshotCodes;
    const auto found = codes.find(levelName);
    return found == codes.end() ? std::string() : found->second;
}

}  // namespace

void ShareDialog::Awake() {
    GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, true);
    HideAllPanes();
}

void ShareDialog::OnDestroy() { GameEventManager::ChangeListener<PlayerInGameRuleEvent>(*this, false); }

void ShareDialog::Update() {
    ShowSelectedLevelPicture(thumbnailImage);
    const bool pictured = thumbnailImage && thumbnailImage->IsEnabled();
    // With the code area hidden the loading text is left alone, so HideAllPanes is not undone on
    // the next frame.
    if (loadingDataText && codeAreaContainer && codeAreaContainer->ActiveSelf())
        loadingDataText->SceneObject().SetActive(PickableBuildButton::SelectedEntryHasCode() && !pictured);
}

void ShareDialog::HideAllPanes() {
    if (codeAreaContainer) codeAreaContainer->SetActive(false);
    if (loadingDataText) loadingDataText->SceneObject().SetActive(false);
}

void ShareDialog::DisplayLevelData(const std::string& code, const std::string& levelName, const Sprite& picture) {
    HideAllPanes();
    // A level of this device that was shared before shows its code, but still offers to share it again.
    const std::string shown = code.empty() ? AssociatedCode(levelName) : code;
    if (codeAreaContainer) codeAreaContainer->SetActive(true);
    if (levelNameText) levelNameText->text = levelName;
    if (codeText) codeText->text = shown;
    // Tests the code passed in, not the one shown: an earlier share's code does not make a level
    // of this device wait for a picture.
    if (loadingDataText) loadingDataText->SceneObject().SetActive(!code.empty() && !picture);
    if (thumbnailImage) {
        thumbnailImage->sprite = picture;
        thumbnailImage->SetEnabled(static_cast<bool>(picture));
    }
    // Opened with no code while the save holds "K7", the dialog shows "K7" and passes false and
    // true: the shared-before text appears and the button still offers to get a code.
    UpdateCodeInfoText(!code.empty(), code.empty() && !shown.empty());
}

void ShareDialog::UpdateCodeInfoText(bool codeGenerated, bool sharedBefore) {
    // Beside a code, the words never say that the level is only on this device.
    const char* info = codeGenerated  ? "Snapshot/CodeInstructions"
                       : sharedBefore ? "Snapshot/SharedBeforeInstructions"
                                      : "Snapshot/GetCodeinstructions";
    if (codeInfoText) codeInfoText->text = Translate(info);
    if (generateCodeButtonText)
        generateCodeButtonText->text = Translate(codeGenerated ? "Snapshot/CopyCode" : "Snapshot/GetCode");
}

void ShareDialog::GetCode(std::function<void(const std::string&)> then) {
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    const Ref<LevelTerminal> terminal = levelTerminal;
    // The callback is answered here too, so a caller learns of the failure through the same path
    // as a failed upload.
    if (!selected || !terminal) return then("");
    if (codeText) codeText->text = Translate("Snapshot/Ellipsis");
    // Kept by value because the entry may be replaced before the answer arrives, and the name is
    // the key to the saved code.
    const std::string name = selected->Entry() ? selected->Entry()->SnapshotName() : std::string();
    const Ref<ShareDialog> self = this;
    terminal->GetCodeForLocalSave(selected, [self, name, then](bool shared) {
        // If the dialog is gone by then, the callback is dropped as well.
        if (!self) return;
        // The list is drawn again after an upload, so the new code is read from the save, not from the old entry.
        const std::string code = shared ? AssociatedCode(name) : std::string();
        if (self->codeText) self->codeText->text = code;
        // After a failure the code is empty, which puts the get-code words back, just as the line
        // above has blanked the ellipsis.
        self->UpdateCodeInfoText(!code.empty());
        then(code);
    });
}

void ShareDialog::OnClickGenerateCode() {
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    if (!selected || !levelTerminal) return;
    if (PickableBuildButton::SelectedEntryHasCode()) return levelTerminal->CopyCodeToClipboard(selected);
    // The callback has nothing to add, as GetCode puts the new code on the dialog itself.
    GetCode([](const std::string&) {});
}

void ShareDialog::ShareOn(bool forum) {
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    if (!entry) return;
    const auto post = [forum](const std::string& name, const std::string& code) {
        LevelPosts::PostSharedLevel(forum, name, code);
    };
    const std::string name = entry->SnapshotName();
    if (!entry->Code().empty()) return post(name, entry->Code());
    GetCode([forum, name, post](const std::string& code) {
        if (code.empty()) {
            Log::Warning("Did not share code on {} - upload not successful!", forum ? "the forum" : "the post page");
            return;
        }
        post(name, code);
    });
}

void ShareDialog::HandleEvent(GameEvent& e) {
    const auto* rule = dynamic_cast<PlayerInGameRuleEvent*>(&e);
    if (!rule || !rule->entered || PickableBuildButton::buildMenuCurrentState != BuildScreenStates::ShareDialog) return;
    const Ref<PickableBuildButton> selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    if (!entry) {
        if (levelTerminal) levelTerminal->dialogs.CloseShare();
        return;
    }
    DisplayLevelData(CodeToShow(*entry), entry->SnapshotName(),
                     entry->thumbnailImage ? entry->thumbnailImage->sprite : Sprite());
}

const std::string& ShareDialog::CodeToShow(const SnapshotEntry& entry) {
    // A reference is returned, so the empty answer needs an object that outlives the call.
    static const std::string none;
    return entry.featuredLevelData.isLocal ? none : entry.Code();
}

}  // namespace tarnwick
