// Shared levels as this machine holds them.

#include "drive/drive.h"
#include "engine/input/desktop.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick::drive {
namespace {

// The main save's `recent` codes (newest first, with their names), the `codes` of local levels by name, and the
// `favourites` as name and code.
const Command saved("share-save", [](Arguments&, Json& answer) {
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    answer["recent"] = Json::array();
    for (const auto& entry : save.recentSnapshotEntries) answer["recent"].push_back({entry.code, entry.name});
    answer["codes"] = Json::object();
    for (const auto& [name, code] : save.localSnapshotCodes) answer["codes"][name] = code;
    answer["favourites"] = Json::array();
    for (const auto& entry : save.favoriteSnapshots) answer["favourites"].push_back({entry.name, entry.code});
});

// Puts a text on the clipboard, as another program would.
const Command clipboard("share-clipboard", [](Arguments& args, Json&) { Desktop::SetClipboardText(args.Rest()); });

}  // namespace
}  // namespace tarnwick::drive
