#include "engine/core/log.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

bool SameCode(const std::string& a, const std::string& b) { return a == b; }

/// A name that a peer could have set is no path of ours when it climbs out or ends early.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

void LevelSelectController::ApplyCustomPortalSnapshotInfo(int portalIdx, SnapshotInfo snapshotInfo) {
    Log::Info("Applying info for custom portal #{}", portalIdx);
    const Ref<LevelSelectController> self = this;
    ExecuteOnRuleBookInitialized([self, portalIdx, snapshotInfo] {
        if (!self || portalIdx < 0 || portalIdx >= static_cast<int>(self->snapshotPortals.size())) return;
        const Ref<CustomLevelPortal> slot = self->snapshotPortals[static_cast<std::size_t>(portalIdx)];
        if (!slot) return;
        slot->snapshotInfo = snapshotInfo;
        slot->SetContents(snapshotInfo.targetLevel, snapshotInfo.snapshotName, snapshotInfo.code, snapshotInfo.xml,
                          snapshotInfo.authorInfo, portalIdx);
    });
}

void LevelSelectController::RestoreCustomPortalInfo() {
    if (!IsServer()) return;
    const auto& saved = StatTracker::Instance().GetSaveFileDataForMainUser().portalSnapshotEntries;
    snapshotPortalInfo.resize(snapshotPortals.size());
    for (std::size_t i = 0; i < snapshotPortals.size(); ++i) {
        if (i >= saved.size() || saved[i].name.empty()) continue;
        const auto entry = saved[i];
        const auto remembered = snapshotPortalInfo[i];
        const int index = static_cast<int>(i);
        if (remembered && SameCode(remembered->code, entry.code) && remembered->snapshotName == entry.name) {
            ApplyCustomPortalSnapshotInfo(index, *remembered);
        } else if (entry.code.empty()) {
            // Local levels come back once the snapshot store can read them; until then the slot stays empty.
            if (!IsPlainName(entry.name)) Log::Warning("Custom portal #{} names no local level", index);
        } else if (snapshotPortals[i]) {
            // The browser fetches shared levels; until it does, the slot waits.
            snapshotPortals[i]->isLoading = true;
        }
        snapshotPortalInfo[i].reset();
    }
}

void LevelSelectController::SendCustomPortalStatus(LobbyPlayer& lobbyPlayer) {
    if (!IsServer()) return;
    for (const auto& slot : snapshotPortals) {
        if (slot) slot->UpdateAppearanceForClient(lobbyPlayer);
    }
}

}  // namespace tarnwick
