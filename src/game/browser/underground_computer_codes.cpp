/*
 * Takes a level from a typed code, a listed entry or a local file and puts it into one of the
 * hub's portals. `GetCodeEntry` looks a code up, keeps the answer in `codeEntry` and opens the
 * Recent page, which is built from it. The loading methods fetch or read the level's text, and
 * those that succeed end in `FillPortal`, which brings portal, slot button, online game and save
 * into line. Waiting is done in routines that poll once a frame and are counted as loading
 * operations. The remaining methods answer what stands in which slot, and clear slots.
 */
#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/desktop.h"
#include "engine/net/http.h"
#include "engine/storage/file.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/shared_level_fetch.h"
#include "game/browser/snapshot_entry.h"
#include "game/browser/underground_computer.h"
#include "game/core/worker_thread_manager.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_picture.h"
#include "game/hub/level_select_controller.h"
#include "game/input/controller.h"
#include "game/input/on_screen_keyboard.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_manager_manager.h"
#include "game/net/lobby_player.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/level_scenes.h"

namespace tarnwick {
namespace {

constexpr const char* kTick = "<color=#2fb5a3>✓</color>";
constexpr const char* kCross = "<color=#e5483f>✗</color>";

SaveFileData& MainSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

void SetButtonText(const Ref<PickableBuildButton>& button, const std::string& text) {
    if (button && button->buttonText) button->buttonText->text = text;
}

/// The level's scene and its text as the portal keeps it; or, when it is no level that the game can play, the
/// notice that says so (`error`).
struct ParsedLevel {
    // Means nothing while `error` is set: a level that failed to parse still has `FARM` here.
    LevelName targetLevel = LevelName::FARM;
    std::string xml;
    const char* error = nullptr;
};

// These two are also told apart by address, as in `fault == kUnknownScene`, so `SceneFault` has to
// return these very pointers and not another copy of the text.
constexpr const char* kUnreadableLevel = "Snapshot/ErrorLoadingFromService";
constexpr const char* kUnknownScene = "Snapshot/ErrorUnknownScene";

/// A scene that the game lacks is refused here: the door would otherwise show the first level's picture and the
/// vote play that level in its place.
const char* SceneFault(const std::string& scene) {
    // A missing name counts as a damaged level, while a name that the game does not know gets its
    // own notice. Both are refused before anything converts the name to a `LevelName`.
    if (scene.empty()) {
        Log::Error("Could not find level scene name in XML payload.");
        return kUnreadableLevel;
    }
    if (!IsLevelScene(scene)) {
        Log::Error("The level is for a scene that the game does not have: \"{}\"", scene);
        return kUnknownScene;
    }
    return nullptr;
}

ParsedLevel ParseLevel(const std::string& text) {
    const auto document = QuickSaver::GetXmlDocFromString(text);
    if (!document) {
        Log::Error("Error loading XML: the level does not parse");
        return {.error = kUnreadableLevel};
    }
    const std::string scene = QuickSaver::ParseAttrStr(document->document_element(), "levelSceneName");
    if (const char* fault = SceneFault(scene)) return {.error = fault};
    // The text that is kept is the parsed document written out again, not the input as it came.
    return {LevelSelectController::GetLevelNameEnumFromSceneName(scene), QuickSaver::GetXmlStringFromDoc(*document)};
}

}  // namespace

std::string UndergroundComputer::CodeFieldText() const {
    return codeEntryField && codeEntryField->inputField ? codeEntryField->inputField->Value() : std::string();
}

Sprite UndergroundComputer::GetSpriteForLevel(LevelName level) const {
    // The terminal's own sign sprites win; a level without one falls back to its general picture.
    for (const auto& sign : levelSignSprites) {
        if (sign.level == level) return sign.sprite;
    }
    return LevelPicture(level);
}

// Typing a code

void UndergroundComputer::ResetCodeEntryStatus() {
    // Only the state of the typed code is cleared. `codeEntry` and its counts stay, because the
    // Recent page is filled from them just before this is called.
    currentCodeValidated = currentCodeArchived = false;
    currentCodeAssociatedXml.clear();
    currentCodeAssociatedName.clear();
    currentCodeLevelType = LevelTypes::Any;
    SetButtonText(codeStatusText, "");
    SetButtonText(codeStatusCheckmark, "");
}

void UndergroundComputer::ActivateCodeEntryField(Ref<PickCursor> cursor) {
    if (!codeEntryField || !codeEntryField->inputField) return;
    const Ref<InputField> field = codeEntryField->inputField;
    // The callbacks below can run after this method has returned, so they hold a `Ref` and test
    // it.
    const Ref<UndergroundComputer> self = this;
    field->onValueChanged.Connect(*this, [self](const std::string&) {
        // Any edit makes the code a new one.
        if (self && !self->currentCodeValidated) self->ResetCodeEntryStatus();
    });
    Controller::LockInputField(field, [self](const std::string& text) {
        // Lifts the restriction set at the end of this method, and does so even if the terminal is
        // gone; otherwise no other button could be picked again.
        PickableButton::ResetMasks();
        if (self) self->OnCodeEntryFieldSubmitted(text);
    });
    OnScreenKeyboard::Open(cursor);
    // While the code is being typed, only the code field itself can be picked.
    PickableButton::AllowOnlyButtons({codeEntryField});
}

void UndergroundComputer::OnCodeEntryFieldSubmitted(const std::string& code) {
    // The code stands exactly as typed: codes are told apart by every character.
    if (code.empty() || currentCodeValidated) return;
    ResetCodeEntryStatus();
    SetButtonText(codeStatusText, Translate("Snapshot/LookingUpCode"));
    StartRoutine(GetCodeEntry(code));
}

void UndergroundComputer::PasteCodeFromClipboard() {
    std::string text = Desktop::ClipboardText();
    // A line copied from a chat often ends in a line break that nobody typed.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) {
        TerminalNotice("Snapshot/InvalidCode", true);
        Log::Warning("The clipboard doesn't seem to contain a valid code.");
        return;
    }
    // The reset has to come first: `OnCodeEntryFieldSubmitted` ignores every code while an earlier
    // one still counts as validated.
    ResetCodeEntryStatus();
    if (codeEntryField && codeEntryField->inputField) codeEntryField->inputField->SetValue(text, false);
    OnCodeEntryFieldSubmitted(text);
}

void UndergroundComputer::CopyCodeToClipboard(Ref<PickableBuildButton> button) {
    const auto entry = button ? button->Entry() : nullptr;
    // An entry without a code leaves the clipboard as it was and shows no notice.
    if (!entry || entry->Code().empty()) return;
    QuickSaver::CopyStringToClipboard(entry->Code());
    TerminalNotice("Snapshot/ShareableCodeClipboard", false);
}

Routine UndergroundComputer::GetCodeEntry(std::string code) {
    // Each lookup takes the next number, so that a late answer cannot replace a newer one. If two
    // codes are sent in quick succession they get 1 and 2; when the first comes back,
    // `codeLookups` is 2, and it stops without touching the page.
    const int lookup = ++codeLookups;
    AddLoadingOperation();
    // Dropped at once, so the previous code's level is not taken for the answer while this lookup
    // runs.
    codeEntry.reset();
    const auto item = UgcSdk::GetPublishedItem(code);
    while (!item->Ended()) co_await NextFrame();
    std::shared_ptr<UgcSdk::Task<UgcSdk::Counts>> counts;
    std::shared_ptr<UgcSdk::Task<UgcSdk::Flags>> flags;
    // Counts and flags are asked for only when the item was found and has a version. Otherwise
    // `counts` stays null, which is the sign of failure further down.
    if (item->done && item->result.version) {
        counts = UgcSdk::GetItemCounts(code);
        flags = UgcSdk::GetOwnFlags(code);
        while (!counts->Ended() || !flags->Ended()) co_await NextFrame();
    }
    // Comes before the check for a newer lookup, so that an overtaken one still gives back the
    // loading operation it added.
    RemoveLoadingOperation();
    if (lookup != codeLookups) co_return;

    // Only a missing item or version makes the code invalid. If just the request for the counts
    // failed, the pointer is set and the code still validates.
    if (!counts) {
        SetButtonText(codeStatusCheckmark, kCross);
        SetButtonText(codeStatusText, Translate("Snapshot/InvalidCode"));
        TerminalNotice("Snapshot/CodeNotValidated", true);
        UpdateVisibility();
        co_return;
    }
    codeEntry = item->result;
    // -1 stands for a count that the service did not deliver, as distinct from a real 0.
    codeEntryLikedCount = counts->done ? counts->result.likes : -1;
    codeEntryFaveCount = counts->done ? counts->result.subscriptions : -1;
    if (flags->done) {
        codeEntryLiked = flags->result.liked;
        codeEntryFave = flags->result.subscribed;
    }
    currentCodeValidated = true;
    currentCodeAssociatedName = codeEntry->name;
    SetButtonText(codeStatusCheckmark, kTick);
    SetButtonText(codeStatusText, Translate("Snapshot/LevelName") + " " + codeEntry->name);
    // Kept as the service names the level, so a code typed in another case is the same entry.
    if (codeEntry->id.empty()) codeEntry->id = code;
    MainSave().AddRecentSnapshotCode(SaveRecords::RecentSnapshotEntry::SnapshotType::Downloaded, codeEntry->id,
                                     codeEntry->name);
    Audio::PostEvent("UI_Snapshot_CodeFound");
    UpdateVisibility();
    // The level then shows on its own on the Recent page, with its picture and its details.
    OpenSpecialFilterPage(SpecialFilterType::Recent);
}

void UndergroundComputer::PopulateFeaturedLevelEntriesFromRecent(int startIdx) {
    featuredLevelEntries.clear();
    firstFeaturedEntryIndex = startIdx;
    // The page holds the looked-up level alone, or nothing when the last lookup found none.
    totalFeaturedEntries = codeEntry ? 1 : 0;
    if (codeEntry) {
        FeaturedLevelData record;
        SetUgcLevelEntry(record, *codeEntry, codeEntryLikedCount, codeEntryLiked ? 1 : 0, codeEntryFave,
                         codeEntryFaveCount, false);
        featuredLevelEntries.push_back(record);
    }
    RefreshCurrentPage();
    // With the page built, the code's status is cleared, and the field accepts a new submission.
    ResetCodeEntryStatus();
}

// Into a slot

void UndergroundComputer::FailedSlotOperation(const std::string& logLine, const std::string& term) {
    Log::Error("{}", logLine);
    TerminalNotice(term, true);
}

void UndergroundComputer::FillPortal(int slot, const SnapshotInfo& info, bool selectEntry, const std::string& coverUrl) {
    const Ref<CustomLevelPortal> portal = GetPortalForSlot(slot);
    // A slot outside the list, or one without a portal, changes nothing: no button, no message to
    // the online game, no save.
    if (!portal) return;
    portal->SetContents(info.targetLevel, info.snapshotName, info.code, info.xml, info.authorInfo, slot, coverUrl);
    const Sprite sprite = GetSpriteForLevel(info.targetLevel);
    // There may be fewer slot buttons than portals, so the index is checked against this list as
    // well.
    if (slot < static_cast<int>(ComputerSlots.size()) && ComputerSlots[static_cast<std::size_t>(slot)]) {
        ComputerSlots[static_cast<std::size_t>(slot)]->SetComputerSlotAppearance(info.snapshotName, sprite);
    }
    // In an online game the local player also passes the slot's contents on through `CmdPortal`;
    // otherwise the change stays on this device.
    if (LobbyManager::instance && LobbyManager::instance->IsInOnlineGame()) {
        if (const auto player = LobbyManagerManager::GetLocalPlayer()) {
            player->CmdPortal(slot, info.targetLevel, info.code, info.snapshotName, info.xml, info.levelType);
        }
    }
    // The slot queries below compare against `snapshotInfo`, and the save gets the same record, so
    // the two agree on what stands in the slot.
    portal->snapshotInfo = info;
    MainSave().SetPortalInfo(slot, info);
    if (selectEntry) {
        const auto listed = FindSnapshotInDisplayList(info.code, info.snapshotName);
        const auto button = listed ? listed->GetComponent<PickableBuildButton>() : nullptr;
        // The level's own entry on the current page is preferred for the selection, and is left
        // alone if it is selected already. Only when the page does not list the level is the
        // slot's button selected instead.
        if (button && button != PickableBuildButton::SelectedEntry) {
            button->Select(false);
        } else if (!button && slot < static_cast<int>(ComputerSlots.size()) && ComputerSlots[static_cast<std::size_t>(slot)]) {
            ComputerSlots[static_cast<std::size_t>(slot)]->Select(false);
        }
    }
    Audio::PostEvent("UI_Snapshot_LoadComplete");
    UpdateVisibility();
}

void UndergroundComputer::LoadSnapshotIntoPortalSlot(const std::string& xml, const std::string& code,
                                                     const std::string& name, int slot, LevelTypes levelType,
                                                     std::optional<AuthorInfo> author, bool selectEntry,
                                                     const std::string& coverUrl) {
    // Parsed before anything is touched, so a level that is refused leaves the slot with its old
    // contents.
    const ParsedLevel level = ParseLevel(xml);
    if (level.error) return FailedSlotOperation("The level cannot go on a door", level.error);
    FillPortal(slot, SnapshotInfo{level.targetLevel, code, name, level.xml, levelType, author}, selectEntry, coverUrl);
}

void UndergroundComputer::LoadCurrentRecent(Ref<PickableBuildButton> button, int slot, bool selectEntry,
                                            std::function<void(bool)> onFinish) {
    const auto entry = button ? button->Entry() : nullptr;
    // A refusal reports to `onFinish` at once; otherwise the routine reports when the download has
    // ended. Either way the caller gets an answer.
    if (!entry || slot >= static_cast<int>(slotPortals.size())) {
        if (onFinish) onFinish(false);
        return;
    }
    StartRoutine(DownloadIntoSlot(entry->featuredLevelData, slot, selectEntry, std::move(onFinish)));
}

// The record is taken by value because the routine outlives the call: the list it came from can be
// cleared and filled again during the waits.
Routine UndergroundComputer::DownloadIntoSlot(FeaturedLevelData record, int slot, bool selectEntry,
                                              std::function<void(bool)> onFinish) {
    Audio::PostEvent("UI_Snapshot_Load");
    AddLoadingOperation();
    const Ref<CustomLevelPortal> portal = GetPortalForSlot(slot);
    // The portal is marked as loading only where this device has authority over it, and `finish`
    // clears the mark under the same test.
    if (portal && portal->HasAuthority()) portal->isLoading = true;
    const Ref<PickableBuildButton> slotButton =
        slot < static_cast<int>(ComputerSlots.size()) ? ComputerSlots[static_cast<std::size_t>(slot)] : nullptr;
    if (slotButton && slotButton->SlotText) slotButton->SlotText->text = Translate("Snapshot/Loading");

    // However it ends, the slot stops looking busy and the caller hears how it went.
    const auto finish = [this, portal, slotButton, onFinish](bool loaded, const std::string& logLine,
                                                             const char* notice = kUnreadableLevel) {
        RemoveLoadingOperation();
        if (portal && portal->HasAuthority()) portal->isLoading = false;
        if (slotButton && !slotButton->SlotHasLevel) slotButton->ClearComputerSlotContents();
        if (!loaded) FailedSlotOperation(logLine, notice);
        if (onFinish) onFinish(loaded);
    };

    // Shared between this routine and the fetch, so the result stays alive for whichever of them
    // ends last.
    const auto fetched = std::make_shared<SharedLevelFetch>();
    StartRoutine(FetchSharedLevel(record.code, record.versionId, fetched));
    while (!fetched->ended) co_await NextFrame();
    if (!fetched->Ok()) {
        // An unknown scene has its own notice; every other failure shows the general one for a
        // level that could not be loaded.
        finish(false, fetched->error, fetched->unknownScene ? kUnknownScene : kUnreadableLevel);
        co_return;
    }
    std::optional<AuthorInfo> author;
    // Without an author id the level goes into the slot with no author at all, rather than with an
    // empty one.
    if (!record.authorId.empty()) author = AuthorInfo{record.authorId, record.authorName, record.authorId, {}};
    FillPortal(slot, SnapshotInfo{*fetched->targetLevel, record.code, record.name, fetched->xml, record.levelType, author},
               selectEntry, record.cover);
    if (quickInfoPane) quickInfoPane->ShowLevelInfoTab();
    // Called after `FillPortal`, so that the slot already holds the level when `onFinish` hears of
    // success.
    finish(true, {});
}

void UndergroundComputer::LoadCurrentLocalSaveIntoSlot(Ref<PickableBuildButton> button, int slot, bool selectEntry,
                                                       std::function<void(bool)> onFinish) {
    const auto entry = button ? button->Entry() : nullptr;
    // Here everything happens within the call, without a routine, so `onFinish` has run by the
    // time this returns.
    if (!entry || slot >= static_cast<int>(slotPortals.size())) {
        if (onFinish) onFinish(false);
        return;
    }
    // The file that the entry was listed from: another of the same name may lie beside it.
    std::string fileName = entry->featuredLevelData.fileName;
    // An entry that carries no file name is looked for under its shown name: "Maze" becomes
    // "Maze.snapshot" in the local saves folder.
    if (fileName.empty()) fileName = entry->SnapshotName();
    const auto document = QuickSaver::TryLoadSnapshotXMLFromPath(QuickSaver::LocalSavesFolder() + "/" + fileName + ".snapshot");
    if (!document) {
        FailedSlotOperation("Failed to read snapshot file", "Snapshot/ErrorLoadingFromDisk");
        if (onFinish) onFinish(false);
        return;
    }
    const std::string scene = QuickSaver::ParseAttrStr(document->document_element(), "levelSceneName");
    if (const char* fault = SceneFault(scene)) {
        // `SceneFault` words an unreadable level as a failure of the service. This one came from
        // disk, so that notice is exchanged, while the one for an unknown scene fits both cases.
        FailedSlotOperation("The saved level cannot go on a door", fault == kUnknownScene ? fault : "Snapshot/ErrorLoadingFromDisk");
        if (onFinish) onFinish(false);
        return;
    }
    const std::string code = entry->Code();
    FillPortal(slot,
               SnapshotInfo{LevelSelectController::GetLevelNameEnumFromSceneName(scene), code, entry->SnapshotName(),
                            QuickSaver::GetXmlStringFromDoc(*document), QuickSaver::InferLevelTypeFromFilename(fileName),
                            std::nullopt},
               selectEntry, {});
    if (onFinish) onFinish(true);
}

void UndergroundComputer::LoadCurrentCodeIntoSlot(int slot, bool selectEntry, std::function<void(bool)> onFinish) {
    // Needs both a validated code and the service's record of it; the text in the field alone is
    // not enough.
    if (!currentCodeValidated || slot >= static_cast<int>(slotPortals.size()) || !codeEntry) {
        if (onFinish) onFinish(false);
        return;
    }
    // The code's level comes from the service, as a listed level's does.
    FeaturedLevelData record;
    SetUgcLevelEntry(record, *codeEntry, codeEntryLikedCount, codeEntryLiked ? 1 : 0, codeEntryFave,
                     codeEntryFaveCount, false);
    StartRoutine(DownloadIntoSlot(record, slot, selectEntry, std::move(onFinish)));
}

// Slot queries

Ref<CustomLevelPortal> UndergroundComputer::GetPortalForSlot(int slot) const {
    // Negative numbers and numbers past the end give null, so callers may pass any slot and need
    // only test the result. With three portals, 0 to 2 are looked up, while -1 and 3 give null.
    return slot >= 0 && slot < static_cast<int>(slotPortals.size()) ? slotPortals[static_cast<std::size_t>(slot)] : nullptr;
}

bool UndergroundComputer::IsPortalPopulated(int slot) const {
    const auto portal = GetPortalForSlot(slot);
    return portal && portal->populated;
}

bool UndergroundComputer::IsAnyPortalPopulated() const {
    for (int i = 0; i < static_cast<int>(slotPortals.size()); ++i) {
        if (IsPortalPopulated(i)) return true;
    }
    return false;
}

std::vector<int> UndergroundComputer::GetSlotsContainingSnapshot(const std::string& levelName) const {
    std::vector<int> slots;
    for (int i = 0; i < static_cast<int>(slotPortals.size()); ++i) {
        const auto portal = GetPortalForSlot(i);
        // Compares names only, so different levels of the same name are all reported, in ascending
        // order of slot.
        if (portal && portal->snapshotInfo && portal->snapshotInfo->snapshotName == levelName) slots.push_back(i);
    }
    return slots;
}

bool UndergroundComputer::SnapshotAlreadyLoadedInSlot(const SnapshotEntry& entry, int slot) const {
    const auto portal = GetPortalForSlot(slot);
    if (!portal || !portal->snapshotInfo) return false;
    const SnapshotInfo& info = *portal->snapshotInfo;
    // A level with a code is known by its code, and one without by its name. An entry "Maze"
    // without a code matches only a slot that holds "Maze" and has no code either; a shared "Maze"
    // in the slot is a different level.
    if (entry.Code().empty()) return info.code.empty() && info.snapshotName == entry.SnapshotName();
    return !info.code.empty() && info.code == entry.Code();
}

bool UndergroundComputer::SnapshotAlreadyLoaded(const SnapshotEntry& entry) const {
    for (int i = 0; i < static_cast<int>(slotPortals.size()); ++i) {
        if (SnapshotAlreadyLoadedInSlot(entry, i)) return true;
    }
    return false;
}

bool UndergroundComputer::CodeAlreadyLoaded(const std::string& code) const {
    for (const auto& portal : slotPortals) {
        // Local levels have empty codes, so the test for emptiness keeps an empty `code` from
        // matching one of them.
        if (portal && portal->snapshotInfo && !portal->snapshotInfo->code.empty() && portal->snapshotInfo->code == code)
            return true;
    }
    return false;
}

// Reads the field as it stands now, validated or not; an empty field never counts as loaded.
bool UndergroundComputer::CodeEntryAlreadyLoaded() const { return CodeAlreadyLoaded(CodeFieldText()); }

bool UndergroundComputer::CodeEntryMatchesLoadedCodeInSlot(int slot) const {
    const auto portal = GetPortalForSlot(slot);
    return portal && portal->snapshotInfo && !portal->snapshotInfo->code.empty() &&
           portal->snapshotInfo->code == CodeFieldText();
}

void UndergroundComputer::OnClickClearCode(int slot) {
    // Passing this test also proves that the slot is in range and has a portal, which the
    // unchecked index and the unchecked call below rely on.
    if (!IsPortalPopulated(slot)) return;
    if (slot < static_cast<int>(ComputerSlots.size()) && ComputerSlots[static_cast<std::size_t>(slot)])
        ComputerSlots[static_cast<std::size_t>(slot)]->ClearComputerSlotContents();
    GetPortalForSlot(slot)->ClearContents();
}

void UndergroundComputer::ClearAllSlots() {
    for (int i = 0; i < static_cast<int>(slotPortals.size()); ++i) {
        // Portal and button are tested separately, so that a slot lacking one of them still has
        // the other cleared.
        if (const auto portal = GetPortalForSlot(i)) portal->ClearContents();
        if (i < static_cast<int>(ComputerSlots.size()) && ComputerSlots[static_cast<std::size_t>(i)])
            ComputerSlots[static_cast<std::size_t>(i)]->ClearComputerSlotContents();
    }
    MainSave().portalSnapshotEntries.clear();
    UpdateVisibility();
}

Ref<SnapshotEntry> UndergroundComputer::FindSnapshotInDisplayList(const std::string& code, const std::string& name) const {
    for (int i = 0; i < SlotCount(); ++i) {
        const auto button = ButtonInSlot(i);
        const auto entry = button ? button->Entry() : nullptr;
        // An entry with index -1 is passed over even if its code and name would match.
        if (!entry || entry->indexOnCurrentPage == -1) continue;
        // Both must match: local levels share the empty code and differ only by name. A level that
        // is not on the current page gives null, and `FillPortal` then turns to the slot's button.
        if (entry->Code() == code && entry->SnapshotName() == name) return entry;
    }
    return nullptr;
}

}  // namespace tarnwick
