/*
 * Puts levels on the hub's doors and answers which door holds what. LoadListed and LoadTypedCode
 * start Download, a routine that waits frame by frame for the shared level, while LoadLocal reads
 * a file and is done before it returns. A usable level ends up in Fill either way, and onFinish,
 * if given, hears whether it got there. A slot number is the index of a door in portals and of its
 * button in slots, so the two lists must be in the same order. The Holds queries and SlotsHolding
 * compare against the snapshotInfo that Fill leaves on the door.
 */
#include "game/browser/terminal_doors.h"

#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/snapshot_entry.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/save_folders.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_picture.h"
#include "game/hub/shared_level_fetch.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/session_supervisor.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/level_scenes.h"

namespace tarnwick {
namespace {

SaveFileData& MainSave() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

constexpr const char* kUnreadableLevel = "Snapshot/ErrorLoadingFromService";
constexpr const char* kUnknownScene = "Snapshot/ErrorUnknownScene";

/// A scene that the game lacks is refused here: the door would otherwise show the first level's picture and the
/// vote play that level in its place.
const char* SceneFault(const std::string& scene) {
    // Null means that the scene is fit for a door; otherwise the term of the notice to show comes
    // back, and the reason is in the log already.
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

}  // namespace

Sprite TerminalDoors::SignFor(LevelName level) const {
    for (const auto& sign : signs) {
        if (sign.level == level) return sign.sprite;
    }
    return LevelPicture(level);
}

void TerminalDoors::Failed(const std::string& logLine, const std::string& term) {
    Log::Error("{}", logLine);
    TerminalNotice(term, true);
}

// Both kinds of load meet here with a finished SnapshotInfo, so nothing is checked but the door:
// without one, nothing is shown, sent or saved. A slot that has a door but no button is still
// filled.
void TerminalDoors::Fill(int slot, const SnapshotInfo& info, bool selectEntry, const std::string& coverUrl) {
    const Ref<CustomLevelPortal> portal = Portal(slot);
    if (!portal) return;
    portal->SetContents(info.targetLevel, info.snapshotName, info.code, info.xml, info.authorInfo, slot, coverUrl);
    const Sprite sprite = SignFor(info.targetLevel);
    if (const Ref<PickableBuildButton> button = Slot(slot))
        button->SetComputerSlotAppearance(info.snapshotName, sprite);
    if (LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame()) {
        if (const auto player = SessionSupervisor::GetLocalPlayer()) {
            player->CmdPortal(slot, info.targetLevel, info.code, info.snapshotName, info.xml, info.levelType);
        }
    }
    // SlotsHolding and the Holds queries look for a level in snapshotInfo, so it has to match what
    // the door was just given.
    portal->snapshotInfo = info;
    MainSave().SetPortalInfo(slot, info);
    if (selectEntry) {
        // The level's entry in the list is preferred. If it is there but selected already, nothing
        // more is done, as button is set and own stays null; if the list lacks it, the slot's own
        // button is selected instead.
        const auto listed = terminal.FindSnapshotInDisplayList(info.code, info.snapshotName);
        const auto button = listed ? listed->GetComponent<PickableBuildButton>() : nullptr;
        if (button && button != PickableBuildButton::selectedEntry) {
            button->Select(false);
        } else if (const Ref<PickableBuildButton> own = button ? nullptr : Slot(slot)) {
            own->Select(false);
        }
    }
    Audio::PostEvent("UI_Snapshot_LoadComplete");
    terminal.UpdateVisibility();
}

void TerminalDoors::LoadListed(Ref<PickableBuildButton> button, int slot, bool selectEntry,
                               std::function<void(bool)> onFinish) {
    const auto entry = button ? button->Entry() : nullptr;
    // With three doors, slots 0 to 2 pass and slot 3 is refused here, before a loading operation
    // is added that would have to be taken back.
    if (!entry || slot >= static_cast<int>(portals.size())) {
        if (onFinish) onFinish(false);
        return;
    }
    // Download takes the record by value, so the routine works on its own copy even if the list
    // changes while it waits.
    terminal.StartRoutine(Download(entry->featuredLevelData, slot, selectEntry, std::move(onFinish)));
}

Routine TerminalDoors::Download(FeaturedLevelData record, int slot, bool selectEntry,
                                std::function<void(bool)> onFinish) {
    Audio::PostEvent("UI_Snapshot_Load");
    terminal.AddLoadingOperation();
    const Ref<CustomLevelPortal> portal = Portal(slot);
    if (portal && portal->HasAuthority()) portal->isLoading = true;
    const Ref<PickableBuildButton> slotButton = Slot(slot);
    if (slotButton && slotButton->slotText) slotButton->slotText->text = Translate("Snapshot/Loading");

    // However it ends, the slot stops looking busy and the caller hears how it went.
    const auto finish = [this, portal, slotButton, onFinish](bool loaded, const std::string& logLine,
                                                             const char* notice = kUnreadableLevel) {
        // Pairs with the AddLoadingOperation at the start; both ways out of the routine call
        // finish once, which keeps the two in balance.
        terminal.RemoveLoadingOperation();
        if (portal && portal->HasAuthority()) portal->isLoading = false;
        if (slotButton && !slotButton->slotHasLevel) slotButton->ClearComputerSlotContents();
        if (!loaded) Failed(logLine, notice);
        if (onFinish) onFinish(loaded);
    };

    const auto fetched = std::make_shared<SharedLevelFetch>();
    terminal.StartRoutine(FetchSharedLevel(record.code, record.versionId, fetched));
    while (!fetched->ended) co_await NextFrame();
    if (!fetched->Ok()) {
        finish(false, fetched->error, fetched->unknownScene ? kUnknownScene : kUnreadableLevel);
        co_return;
    }
    std::optional<AuthorInfo> author;
    if (!record.authorId.empty()) author = AuthorInfo{record.authorId, record.authorName, record.authorId, {}};
    // Fill comes before finish, so that finish reads slotHasLevel after the button has been given
    // its level.
    Fill(slot, SnapshotInfo{*fetched->targetLevel, record.code, record.name, fetched->xml, record.levelType, author},
         selectEntry, record.cover);
    if (terminal.quickInfoPane) terminal.quickInfoPane->ShowLevelInfoTab();
    finish(true, {});
}

void TerminalDoors::LoadLocal(Ref<PickableBuildButton> button, int slot, bool selectEntry,
                              std::function<void(bool)> onFinish) {
    const auto entry = button ? button->Entry() : nullptr;
    if (!entry || slot >= static_cast<int>(portals.size())) {
        if (onFinish) onFinish(false);
        return;
    }
    // The file that the entry was listed from: another of the same name may lie beside it.
    std::string fileName = entry->featuredLevelData.fileName;
    // An entry without a file name falls back to its shown name: "Mill" is then read from
    // Mill.snapshot in the local saves folder.
    if (fileName.empty()) fileName = entry->SnapshotName();
    const auto document =
        QuickSaver::TryLoadSnapshotXMLFromPath(SaveFolders::LocalSavesFolder() + "/" + fileName + ".snapshot");
    if (!document) {
        Failed("Failed to read snapshot file", "Snapshot/ErrorLoadingFromDisk");
        if (onFinish) onFinish(false);
        return;
    }
    const std::string scene = GameXml::ParseAttrStr(document->document_element(), "levelSceneName");
    if (const char* fault = SceneFault(scene)) {
        // An unknown scene is passed on as it is, but the other fault speaks of the service, so
        // for a file it is replaced by the notice about the disk.
        Failed("The saved level cannot go on a door", fault == kUnknownScene ? fault : "Snapshot/ErrorLoadingFromDisk");
        if (onFinish) onFinish(false);
        return;
    }
    const std::string code = entry->Code();
    Fill(slot,
         SnapshotInfo{GameState::GetLevelFromSceneName(scene), code, entry->SnapshotName(),
                      GameXml::GetXmlStringFromDoc(*document), QuickSaver::InferLevelTypeFromFilename(fileName),
                      std::nullopt},
         selectEntry, {});
    if (onFinish) onFinish(true);
}

void TerminalDoors::LoadTypedCode(int slot, bool selectEntry, std::function<void(bool)> onFinish) {
    // FoundLevel is asked once the code is validated and the slot is below the number of doors;
    // otherwise found is empty and the load is refused like one without an entry.
    const std::optional<FeaturedLevelData> found = terminal.codes.validated && slot < static_cast<int>(portals.size())
                                                       ? terminal.codes.FoundLevel()
                                                       : std::nullopt;
    if (!found) {
        if (onFinish) onFinish(false);
        return;
    }
    // The code's level comes from the service, as a listed level's does.
    terminal.StartRoutine(Download(*found, slot, selectEntry, std::move(onFinish)));
}

// Slot queries

Ref<CustomLevelPortal> TerminalDoors::Portal(int slot) const {
    // The lower bound is tested before the cast, as -1 would become a huge index. A slot out of
    // range gives null, which the callers here test for.
    return slot >= 0 && slot < static_cast<int>(portals.size()) ? portals[static_cast<std::size_t>(slot)] : nullptr;
}

Ref<PickableBuildButton> TerminalDoors::Slot(int slot) const {
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(slot)] : nullptr;
}

bool TerminalDoors::Populated(int slot) const {
    const auto portal = Portal(slot);
    return portal && portal->populated;
}

bool TerminalDoors::AnyPopulated() const {
    for (int i = 0; i < static_cast<int>(portals.size()); ++i) {
        if (Populated(i)) return true;
    }
    return false;
}

std::vector<int> TerminalDoors::SlotsHolding(const std::string& levelName) const {
    std::vector<int> holding;
    // Slots come in rising order, so a name on doors 0 and 2 gives {0, 2}. The name alone counts:
    // a shared level and a local one of the same name both match.
    for (int i = 0; i < static_cast<int>(portals.size()); ++i) {
        const auto portal = Portal(i);
        if (portal && portal->snapshotInfo && portal->snapshotInfo->snapshotName == levelName) holding.push_back(i);
    }
    return holding;
}

bool TerminalDoors::HoldsIn(const SnapshotEntry& entry, int slot) const {
    const auto portal = Portal(slot);
    if (!portal || !portal->snapshotInfo) return false;
    const SnapshotInfo& info = *portal->snapshotInfo;
    // A level without a code is compared by name, and just with doors that have no code either: a
    // local "Mill" is not taken for a shared "Mill" whose code is AB12.
    if (entry.Code().empty()) return info.code.empty() && info.snapshotName == entry.SnapshotName();
    return !info.code.empty() && info.code == entry.Code();
}

bool TerminalDoors::Holds(const SnapshotEntry& entry) const {
    for (int i = 0; i < static_cast<int>(portals.size()); ++i) {
        if (HoldsIn(entry, i)) return true;
    }
    return false;
}

bool TerminalDoors::HoldsCode(const std::string& code) const {
    for (const auto& portal : portals) {
        // Doors whose level has no code are passed over, so an empty code, such as that of a blank
        // field in HoldsTypedCode, matches none.
        if (portal && portal->snapshotInfo && !portal->snapshotInfo->code.empty() && portal->snapshotInfo->code == code)
            return true;
    }
    return false;
}

bool TerminalDoors::HoldsTypedCode() const { return HoldsCode(terminal.codes.FieldText()); }

bool TerminalDoors::HoldsTypedCodeIn(int slot) const {
    const auto portal = Portal(slot);
    return portal && portal->snapshotInfo && !portal->snapshotInfo->code.empty() &&
           portal->snapshotInfo->code == terminal.codes.FieldText();
}

void TerminalDoors::Clear(int slot) {
    // Populated is false for a slot without a door, so Portal(slot) below can be used without a
    // test of its own.
    if (!Populated(slot)) return;
    if (const Ref<PickableBuildButton> button = Slot(slot)) button->ClearComputerSlotContents();
    Portal(slot)->ClearContents();
}

void TerminalDoors::ClearAll() {
    for (int i = 0; i < static_cast<int>(portals.size()); ++i) {
        if (const auto portal = Portal(i)) portal->ClearContents();
        if (const Ref<PickableBuildButton> button = Slot(i)) button->ClearComputerSlotContents();
    }
    MainSave().portalSnapshotEntries.clear();
    terminal.UpdateVisibility();
}

}  // namespace tarnwick
