// Keeping what was built in a custom slot of the tree house, until the screens that save and share levels come.

#include "drive/drive.h"
#include "game/frame/game_state.h"
#include "game/hub/snapshot_info.h"
#include "game/match/game_control.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick::drive {
namespace {

// SLOT NAME: saves the level on this machine under NAME and keeps it for that slot, which the tree house fills from
// the save when it is next set up.
const Command keep("slot-keep", [](Arguments& args, Json& answer) {
    const int slot = args.Int();
    const std::string name = args.Rest();
    const auto match = GameControl::Current();
    const auto store = match ? match->GetComponent<QuickSaver>() : nullptr;
    if (!store) throw std::runtime_error("no level");
    std::string saved;
    store->DoLocalSave(name, LevelTypes::Versus, false, [&](bool, const std::string& path) { saved = path; });
    if (saved.empty()) throw std::runtime_error("not saved");
    SnapshotInfo kept{.targetLevel = GameState::GetInstance().SelectedLevel, .snapshotName = name};
    StatTracker::Instance().GetSaveFileDataForMainUser().SetPortalInfo(slot, kept);
    answer["path"] = saved;
});

}  // namespace
}  // namespace tarnwick::drive
