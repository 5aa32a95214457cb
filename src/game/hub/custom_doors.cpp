/*
 * Saves what the custom doors hold when the tree house is left and fills them again when it opens.
 * Restore goes through the save door by door: an entry that matches this run's memory is applied
 * from there, one without a code is read from its file on a worker thread, and one with a code is
 * fetched by a routine. All three ways end in Apply, which waits for the rule book before it fills
 * the door. The memory is static, so it outlives the hub that filled it.
 */
#include "game/hub/custom_doors.h"

#include <memory>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "game/core/game_state.h"
#include "game/core/game_xml.h"
#include "game/core/save_folders.h"
#include "game/core/worker_thread_manager.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/hub_terminal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/shared_level_fetch.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/quick_saver.h"
#include "sdk/level_scenes.h"

namespace tarnwick {

void CustomDoors::Prepare() {
    // Later calls do nothing, so the memory of the tree house before survives.
    if (std::exchange(rememberedMade, true)) return;
    remembered.assign(m.snapshotPortals.size(), std::nullopt);
}

void CustomDoors::Remember() {
    remembered.resize(m.snapshotPortals.size());
    std::vector<const SnapshotInfo*> saved;
    for (std::size_t i = 0; i < m.snapshotPortals.size(); ++i) {
        remembered[i] = m.snapshotPortals[i] ? m.snapshotPortals[i]->snapshotInfo : std::nullopt;
        // Pointers into remembered stay good because it has its full size before the loop. An
        // empty door gives null, which keeps position i in the list for door i.
        saved.push_back(remembered[i] ? &*remembered[i] : nullptr);
    }
    StatTracker::Instance().GetSaveFileDataForMainUser().SetPortalInfo(saved);
}

void CustomDoors::Apply(int portalIdx, SnapshotInfo snapshotInfo) {
    Log::Info("Applying info for custom portal #{}", portalIdx);
    const Ref<LevelSelectController> self = &m;
    m.ExecuteOnRuleBookInitialized([self, portalIdx, snapshotInfo] {
        // This may run later, when the hub or the door could be gone, so both are checked here and
        // not at the call.
        if (!self || portalIdx < 0 || portalIdx >= static_cast<int>(self->snapshotPortals.size())) return;
        const Ref<CustomLevelPortal> slot = self->snapshotPortals[static_cast<std::size_t>(portalIdx)];
        if (!slot) return;
        slot->snapshotInfo = snapshotInfo;
        slot->unreadable = false;
        slot->SetContents(snapshotInfo.targetLevel, snapshotInfo.snapshotName, snapshotInfo.code, snapshotInfo.xml,
                          snapshotInfo.authorInfo, portalIdx);
        // The terminal's slot button shows what its door holds.
        if (const auto terminal = self->levelTerminal) {
            terminal->ShowDoorHolding(portalIdx, snapshotInfo.snapshotName, snapshotInfo.targetLevel);
        }
    });
}

void CustomDoors::RestoreLocal(int portalIdx, const std::string& name) {
    // Indexes without a check: Restore has already found that the slot exists.
    const Ref<CustomLevelPortal> slot = m.snapshotPortals[static_cast<std::size_t>(portalIdx)];
    const Ref<LevelSelectController> self = &m;
    QuickSaver::FindLocalSaveFilenameWithoutExt(name, [self, slot, portalIdx, name](const std::string& found) {
        // The store answers nothing for a name that could leave its folder: that slot has no file.
        if (!self || !slot) return;
        if (found.empty()) {
            Log::Warning("The level {} on door {} has no file any more", name, portalIdx);
            slot->unreadable = true;
            return;
        }
        slot->isLoading = true;
        struct Loaded {
            std::string xml, sceneName;
            bool ok = false;
        };
        // Shared by the two callbacks: the job fills it in without touching the door, and the
        // second callback reads it.
        auto loaded = std::make_shared<Loaded>();
        const std::string path = SaveFolders::LocalSavesFolder() + "/" + found + ".snapshot";
        WorkerThreadManager::Instance().AddFileOpJob(
            [loaded, path] {
                const auto document = QuickSaver::TryLoadSnapshotXMLFromPath(path);
                if (!document) return;
                loaded->sceneName = GameXml::ParseAttrStr(document->document_element(), "levelSceneName");
                loaded->xml = GameXml::GetXmlStringFromDoc(*document);
                loaded->ok = true;
            },
            [self, slot, portalIdx, name, found, loaded] {
                // Cleared before the checks, so a failed read does not leave the door loading.
                if (slot) slot->isLoading = false;
                if (!self || !slot) return;
                if (!loaded->ok) {
                    Log::Warning("The level {} on door {} could not be read", name, portalIdx);
                    slot->unreadable = true;
                    return;
                }
                // A file for a scene that the game lacks would play another level in its place.
                if (!IsLevelScene(loaded->sceneName)) {
                    slot->unreadable = true;
                    return Log::Warning("The level {} on door {} is for a scene that the game does not have", name,
                                        portalIdx);
                }
                SnapshotInfo record;
                record.snapshotName = name;
                record.targetLevel = GameState::GetLevelFromSceneName(loaded->sceneName);
                record.xml = loaded->xml;
                record.levelType = QuickSaver::InferLevelTypeFromFilename(found);
                self->customDoors.Apply(portalIdx, record);
            });
    });
}

Routine CustomDoors::RestoreShared(int portalIdx, std::string code, std::string name, LevelTypes levelType) {
    const Ref<CustomLevelPortal> slot = m.snapshotPortals[static_cast<std::size_t>(portalIdx)];
    // Whatever a player puts on the door meanwhile takes its place.
    const auto stillWanted = [&slot] { return slot && slot->empty && !slot->awaitingPopulated; };
    while (stillWanted()) {
        slot->isLoading = true;
        const auto fetched = std::make_shared<SharedLevelFetch>();
        m.StartRoutine(FetchSharedLevel(code, {}, fetched));
        while (!fetched->ended) co_await NextFrame();
        // The wait may have been long. If the door was filled meanwhile, its flags belong to the
        // new level and are left alone.
        if (!stillWanted()) co_return;
        slot->isLoading = false;
        // Set on each answer, so the door's notice goes once the service replies.
        slot->serviceUnreachable = fetched->unreachable;
        if (fetched->Ok()) {
            SnapshotInfo record{*fetched->targetLevel, code, name, fetched->xml, levelType, {}};
            if (const auto& item = fetched->item; item && !item->owner.empty())
                record.authorInfo = AuthorInfo{item->owner, item->author, item->owner, {}};
            Apply(portalIdx, record);
            co_return;
        }
        // Only an unreachable service is worth another round; other failures end the routine.
        if (!fetched->unreachable) {
            // Taken down, or never whole: nothing will bring it back, and the door says so.
            Log::Warning("The shared level {} on door {} could not be restored: {}", code, portalIdx, fetched->error);
            slot->unreadable = true;
            co_return;
        }
        Log::Info("The service is out of reach; door {} asks again for {} in {} s", portalIdx, code,
                  kSharedDoorRetrySeconds);
        co_await RealSeconds(kSharedDoorRetrySeconds);
    }
}

void CustomDoors::Restore() {
    if (!m.IsServer()) return;
    const auto& saved = StatTracker::Instance().GetSaveFileDataForMainUser().portalSnapshotEntries;
    remembered.resize(m.snapshotPortals.size());
    for (std::size_t i = 0; i < m.snapshotPortals.size(); ++i) {
        // The save may hold fewer entries than there are doors, and an entry without a name stands
        // for an empty door.
        if (i >= saved.size() || saved[i].name.empty()) continue;
        const auto entry = saved[i];
        const auto kept = remembered[i];
        const int index = static_cast<int>(i);
        // Memory counts only if it names the same level as the save: with code K1 in both but the
        // names Tower and Bridge, the level is fetched again. A match needs neither file nor
        // service.
        if (kept && kept->code == entry.code && kept->snapshotName == entry.name) {
            Apply(index, *kept);
        } else if (entry.code.empty()) {
            if (m.snapshotPortals[i]) RestoreLocal(index, entry.name);
        } else if (m.snapshotPortals[i]) {
            m.StartRoutine(RestoreShared(index, entry.code, entry.name, entry.levelType));
        }
        // Used once; Remember fills it anew when the tree house is left.
        remembered[i].reset();
    }
}

void CustomDoors::SendStatusTo(LobbyPlayer& lobbyPlayer) {
    if (!m.IsServer()) return;
    for (const auto& slot : m.snapshotPortals) {
        // An unpopulated door sends nothing from here, so the player hears only of filled ones.
        if (slot) slot->UpdateAppearanceForClient(lobbyPlayer);
    }
}

}  // namespace tarnwick
