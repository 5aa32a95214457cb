/*
 * Handles the levels saved as files on this device: lists them page by page, renames and deletes
 * them, and uploads one to get a code for sharing. Each change ends in RefreshLocalSavesList,
 * which asks for the file names and fills featuredLevelEntries in a callback, so work that needs
 * the new list belongs in onFinish. A file name carries the level's type as a suffix, while
 * picture, code and favourite go by the display name without it, so several files can share them.
 * Rename and delete therefore change the file first and touch the rest only once that has worked.
 */
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/snapshots/level_upload.h"

#include <pugixml.hpp>

#include "game/core/game_xml.h"
#include "game/core/save_folders.h"
#include "game/core/worker_thread_manager.h"
#include "game/hub/custom_level_portal.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/level_thumbnail_cache.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {
namespace {

SaveFileData& LocalLevelsSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

std::string LevelPath(const std::string& fileName) {
    return SaveFolders::LocalSavesFolder() + "/" + fileName + ".snapshot";
}

/// A display name is taken when a file of it exists as any type.
bool AnyVariantExists(const std::string& displayName) {
    return QuickSaver::CheckLocalSaveExistsThreadSafe(SaveFolders::LocalSavesFolder(), displayName);
}

}  // namespace

// The list

void LevelTerminal::RefreshLocalSavesList(bool keepPage, std::function<void()> onFinish) {
    // One listing runs at a time. A call made meanwhile is dropped together with its onFinish.
    if (refreshingLocalSavesList) return;
    SaveFolders::CheckSaveFolders();
    // Only the tabs can be clicked until the names are in; the callback lifts the mask.
    PickableButton::AllowOnlyButtons({tabs.begin(), tabs.end()});
    AddWaitingForFileOperation(ListedScreen());
    AddLoadingOperation();
    refreshingLocalSavesList = true;
    ClearFeaturedLevelPage();
    // The bare extension matches files of every type, while a type's own suffix in front of it
    // narrows the list to that type.
    const LevelTypes type = currentFilter ? currentFilter->levelType : LevelTypes::Any;
    const std::string pattern =
        type == LevelTypes::Any ? ".snapshot" : QuickSaver::GetLocalSaveSuffixForLevelType(type) + ".snapshot";
    const Ref<LevelTerminal> self = this;
    QuickSaver::GetLocalSaveFilenamesWithoutExtensions(pattern, [self, keepPage, onFinish](const auto& names) {
        if (!self) return;
        PickableButton::ResetMasks();
        self->RemoveWaitingForFileOperation(self->ListedScreen());
        self->RemoveLoadingOperation();
        self->refreshingLocalSavesList = false;
        self->localSaveFilenames.assign(names.begin(), names.end());
        if (!keepPage) self->SetCurrentPage(0);
        // The list may have become shorter, as after a delete, so the page is clamped before it is
        // turned into a start index.
        self->ClampCurrentPageNumber();
        self->PopulateFeaturedLevelEntriesFromLocalSaves(self->CurrentPage() * self->SlotCount());
        self->RefreshCurrentPage();
        // Runs last, when the names, the records and the page are all up to date.
        if (onFinish) onFinish();
    });
}

void LevelTerminal::PopulateFeaturedLevelEntriesFromLocalSaves(int startIndex) {
    featuredLevelEntries.clear();
    firstFeaturedEntryIndex = startIndex;
    totalFeaturedEntries = static_cast<int>(localSaveFilenames.size());
    // With 19 files, a start at 16 and 8 slots, 3 records are filled. A start past the end fills
    // none.
    const int shown = std::max(0, std::min(totalFeaturedEntries - startIndex, SlotCount()));
    featuredLevelEntries.resize(static_cast<std::size_t>(shown));
    for (int k = 0; k < shown; ++k) {
        SetLocalLevelEntry(featuredLevelEntries[static_cast<std::size_t>(k)],
                           localSaveFilenames[static_cast<std::size_t>(startIndex + k)]);
    }
}

// Opens and parses the level's file to look for modifiers, so it is called only for the entries of
// the page shown. A file that can't be loaded counts as having none.
void LevelTerminal::SetLocalLevelEntry(FeaturedLevelData& record, const std::string& filenameWithoutExt) const {
    record.name = SaveFolders::GetSnapshotNameWithoutSuffix(filenameWithoutExt);
    record.fileName = filenameWithoutExt;
    record.levelType = QuickSaver::InferLevelTypeFromFilename(filenameWithoutExt);
    record.isLocal = true;
    const auto document = QuickSaver::TryLoadSnapshotXMLFromPath(LevelPath(filenameWithoutExt));
    record.hasMods = document && QuickSaver::CheckNonDefaultModsFromXML(*document);
    // Codes are kept by display name, not by file name. Without one the record's code is left as
    // it is.
    const auto code = LocalLevelsSave().localSnapshotCodes.find(record.name);
    if (code != LocalLevelsSave().localSnapshotCodes.end()) record.code = code->second;
}

// The file at index 17 is on page 2 when there are 8 slots. -1 stands for a file not in the list,
// and also for no slots, which would divide by zero.
int LevelTerminal::GetPageNumberForFileEntry(const std::string& filenameWithoutExtension) const {
    const auto found = std::find(localSaveFilenames.begin(), localSaveFilenames.end(), filenameWithoutExtension);
    const int slots = SlotCount();
    if (found == localSaveFilenames.end() || slots == 0) return -1;
    return static_cast<int>(found - localSaveFilenames.begin()) / slots;
}

// Renaming

bool LevelTerminal::IsFilenameValid(const std::string& fileName) {
    // The length is counted in bytes, so 66 Chinese characters of three bytes each still fit. "."
    // and ".." are refused because they name folders.
    if (fileName.empty() || fileName.size() > 200 || fileName == "." || fileName == "..") return false;
    return fileName.find('/') == std::string::npos && fileName.find('\0') == std::string::npos &&
           fileName.find('\\') == std::string::npos;
}

void LevelTerminal::RenameSnapshotThumbnail(const std::string& originalName, const std::string& newName) {
    const std::string from = QuickSaver::GetThumbnailFilenameForLocalSave(originalName);
    const std::string to = QuickSaver::GetThumbnailFilenameForLocalSave(newName);
    if (!File::Exists(from)) return;
    try {
        // The old picture is deleted last, so a copy that fails leaves it where it was.
        File::Delete(to);
        File::Copy(from, to);
        File::Delete(from);
    } catch (const FileError& error) {
        Log::Error("Failed to rename level thumbnail: {}", error.what());
    }
    LevelThumbnailCache::Instance().OnLocalThumbnailRenamed(from, to);
}

// Only opens the name field for typing; the renaming happens in the callback, once the text is
// entered. The old name, file and code are captured by value, since the card may show another
// level by then.
void LevelTerminal::RenamedLocalLevel(Ref<PickableBuildButton> button, Ref<PickCursor> cursor) {
    const auto entry = button ? button->Entry() : nullptr;
    const auto field = quickInfoPane ? quickInfoPane->localLevelNameField : nullptr;
    if (!entry || !field || !field->inputField) return;
    const std::string oldName = entry->SnapshotName();
    std::string oldFile = entry->featuredLevelData.fileName;
    if (oldFile.empty()) oldFile = oldName;
    const std::string code = entry->Code();
    const Ref<InputField> input = field->inputField;
    input->interactable = true;
    const Ref<LevelTerminal> self = this;
    PickableButton::AllowOnlyButtons({field});
    Controller::LockInputField(input, [self, input, oldName, oldFile, code](const std::string& typed) {
        PickableButton::ResetMasks();
        if (!self || !input) return;
        input->interactable = false;
        // Every refusal ends here: it logs the reason, tells the player and puts the old name back
        // in the field.
        const auto fail = [&](const std::string& logLine, const std::string& term) {
            Log::Error("{}", logLine);
            TerminalNotice(term, true);
            input->SetValue(oldName, false);
        };
        std::string newName = typed;
        const auto first = newName.find_first_not_of(" \t");
        newName = first == std::string::npos ? std::string()
                                             : newName.substr(first, newName.find_last_not_of(" \t") - first + 1);
        // The type suffix is taken over from the old file, so "Cave.v" renamed to "Ice" becomes
        // "Ice.v" and the level keeps its type.
        const std::string suffix = SaveFolders::GetLocalSaveExtraSuffix(oldFile);
        if (newName.empty()) return fail("Supplied filename was empty.", "Snapshot/SpecifyFilename");
        if (!IsFilenameValid(newName)) return fail("Supplied filename was invalid.", "Snapshot/InvalidCharacters");
        // Must come before the test for a taken name, which would find the level's own file.
        // Setting the field again drops blanks typed around the name.
        if (newName == oldName) return input->SetValue(oldName, false);
        // Another type of level under the new name would share its picture, its code and its favourite.
        if (AnyVariantExists(newName)) return fail("Supplied filename already exists.", "Snapshot/FileAlreadyExists");
        try {
            // The file moves first: if that fails, picture, favourite, code and doors still belong
            // to the old name.
            File::Move(LevelPath(oldFile), LevelPath(newName + suffix));
        } catch (const FileError& error) {
            return fail(std::string("Exception while renaming file: ") + error.what(),
                        "Snapshot/ErrorWhileRenamingFile");
        }
        RenameSnapshotThumbnail(oldName, newName);
        SaveFileData& save = LocalLevelsSave();
        // The favourite moves to the new name without a code, as the rename also ends the tie
        // between the level and its code.
        if (save.IsFavorite(oldName, code)) {
            save.RemoveFavoriteSnapshotCode(oldName, code);
            save.AddFavoriteSnapshotCode(newName, "");
        }
        if (save.localSnapshotCodes.contains(oldName)) save.RemoveLocalSnapshotCodeAssociation(oldName);
        // A code still tied to the new name belongs to an earlier level, and SetLocalLevelEntry
        // would otherwise show it on this one.
        if (save.localSnapshotCodes.contains(newName)) save.RemoveLocalSnapshotCodeAssociation(newName);
        // A door that holds the level keeps it under its new name.
        for (const int slot : self->doors.SlotsHolding(oldName)) {
            const auto portal = self->doors.Portal(slot);
            // A door whose level has a code is left alone; only one without a code is refilled.
            if (!portal || !portal->snapshotInfo || !portal->snapshotInfo->code.empty()) continue;
            SnapshotInfo info = *portal->snapshotInfo;
            info.snapshotName = newName;
            self->doors.Fill(slot, info, false, {});
        }
        const std::string newFile = newName + suffix;
        self->RefreshLocalSavesList(true, [self, newFile, newName] {
            if (!self) return;
            PickableBuildButton::DeselectLastSelected();
            // The new name may sort onto another page, so the page is looked up in the new list
            // and its records are filled again. A file that a type filter hides gives -1, which
            // becomes the first page.
            self->SetCurrentPage(std::max(0, self->GetPageNumberForFileEntry(newFile)));
            self->PopulateFeaturedLevelEntriesFromLocalSaves(self->CurrentPage() * self->SlotCount());
            self->RefreshCurrentPage();
            if (const auto renamed = self->FindSnapshotInDisplayList("", newName)) {
                if (const auto button = renamed->GetComponent<PickableBuildButton>()) button->Select(false);
            } else {
                Log::Info("Could not find snapshot with name {}", newName);
            }
        });
    });
    OnScreenKeyboard::Open(cursor);
}

// Deleting

void LevelTerminal::OnClickConfirmDeleteLocalFile() {
    if (quickInfoPane) quickInfoPane->OnClickCancelDeleteFile();
    const auto selected = PickableBuildButton::selectedEntry;
    const auto entry = selected ? selected->Entry() : nullptr;
    if (!entry) return;
    const std::string name = entry->SnapshotName();
    std::string fileName = entry->featuredLevelData.fileName;
    if (fileName.empty()) fileName = name;
    const std::string path = LevelPath(fileName);
    // The file goes first: a delete that fails keeps its code, its favourite and its doors.
    try {
        File::Delete(path);
        // A file that remains after the delete is treated like a delete that threw, so both end in
        // the same notice.
        if (File::Exists(path)) throw FileError(path + " is still there");
    } catch (const FileError& error) {
        Log::Error("Could not delete snapshot file {}: {}", path, error.what());
        TerminalNotice("Snapshot/CouldNotDelete", true);
        PickableBuildButton::DeselectLastSelected();
        return;
    }
    // What belongs to the display name stays while another type of level still has it.
    SaveFileData& save = LocalLevelsSave();
    // Asked after the delete, so the file just removed no longer counts. If "Cave.v" is gone but
    // "Cave.c" remains, picture, code and favourite stay.
    if (!AnyVariantExists(name)) {
        // A level with a code keeps its favourite, which GetListSubscribed can still look up by
        // that code.
        if (entry->Code().empty() && save.IsFavorite(name, "")) save.RemoveFavoriteSnapshotCode(name, "");
        if (save.localSnapshotCodes.contains(name)) save.RemoveLocalSnapshotCodeAssociation(name);
        const std::string thumbnail = QuickSaver::GetThumbnailFilenameForLocalSave(name);
        // A picture that can't be deleted is only logged, since the level itself is already gone.
        try {
            File::Delete(thumbnail);
        } catch (const FileError& error) {
            Log::Error("Could not delete thumbnail file {}: {}", thumbnail, error.what());
        }
        LevelThumbnailCache::Instance().OnLocalThumbnailDeleted(thumbnail);
    }
    const LevelTypes deletedType = QuickSaver::InferLevelTypeFromFilename(fileName);
    // Doors are matched by type as well as name, so a door holding another type of level with the
    // same name is kept.
    for (const int slot : doors.SlotsHolding(name)) {
        const auto portal = doors.Portal(slot);
        if (portal && portal->snapshotInfo && portal->snapshotInfo->code.empty() &&
            portal->snapshotInfo->levelType == deletedType) {
            doors.Clear(slot);
        }
    }
    PickableBuildButton::DeselectLastSelected();
    RefreshLocalSavesList(true);
}

// Uploads the selected file and reports through onFinish whether a code came back. Level, picture
// and type are gathered before the upload starts; a failure to load the level ends it with false.
void LevelTerminal::GetCodeForLocalSave(Ref<PickableBuildButton> button, std::function<void(bool)> onFinish) {
    const auto entry = button ? button->Entry() : nullptr;
    const auto answer = [onFinish](bool shared) {
        if (onFinish) onFinish(shared);
    };
    if (!entry || !uploader || !LevelUpload::CheckCanUpload()) return answer(false);
    const std::string name = entry->SnapshotName();
    std::string fileName = entry->featuredLevelData.fileName;
    if (fileName.empty()) fileName = name;
    // The entry's own file: another type of level may share its name.
    const auto document = QuickSaver::TryLoadSnapshotXMLFromPath(LevelPath(fileName));
    if (!document) {
        Log::Error("Could not load XML file!");
        TerminalNotice("Snapshot/ErrorLoadingFromDisk", true);
        return answer(false);
    }
    // The picture goes up as a PNG, whatever this device keeps it as.
    Bytes cover;
    // The picture is optional: if it is missing, unreadable or can't be decoded, cover stays empty
    // and the upload goes on.
    try {
        const std::string thumbnail = QuickSaver::GetThumbnailFilenameForLocalSave(name);
        if (File::Exists(thumbnail)) {
            if (const auto picture = Bitmap::Decode(File::ReadBytes(thumbnail, QuickSaver::kMaxSnapshotBytes)))
                cover = picture->EncodePng();
        }
    } catch (const FileError& error) {
        Log::Warning("The level's picture could not be read: {}", error.what());
    }
    const Ref<LevelTerminal> self = this;
    uploader->onLoadingChanged = [self](int change) {
        if (!self) return;
        // Held at 0 or above, so a surplus decrease can't push the shared count below zero.
        self->loadingOperations = std::max(0, self->loadingOperations + change);
    };
    if (entry->codeText) entry->codeText->text = Translate("Snapshot/UploadingSnapshot");
    if (quickInfoPane && quickInfoPane->localLevelCodeText)
        quickInfoPane->localLevelCodeText->text = Translate("Snapshot/UploadingSnapshot");
    Audio::PostEvent("UI_Snapshot_GetCode");
    // The type is read from the file name, because the display name has lost the suffix that tells
    // it.
    uploader->UploadLevelText({.name = name,
                               .xml = GameXml::GetXmlStringFromDoc(*document),
                               .type = QuickSaver::InferLevelTypeFromFilename(fileName),
                               .hasModifiers = QuickSaver::CheckNonDefaultModsFromXML(*document),
                               .cover = std::move(cover),
                               .localFile = name},
                              [self, entry, fileName, answer](const std::optional<std::string>& code) {
                                  if (!self) return;
                                  if (code) TerminalNotice("Snapshot/ShareableCodeClipboard", false);
                                  // The page shows the code that the save now ties to the file, or none again.
                                  self->autoSelectLevelNameOnRefresh = entry ? entry->SnapshotName() : std::string();
                                  self->RefreshLocalSavesList(true);
                                  // Given as soon as the refresh has been asked for, so the caller
                                  // can't rely on the new list being filled yet.
                                  answer(code.has_value());
                              });
}

}  // namespace tarnwick
