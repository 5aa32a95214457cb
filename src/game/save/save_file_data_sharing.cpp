/*
 * Keeps a profile's lists of shared levels: recent codes, favourites, the share codes of local
 * levels and the portal slots. The favourite methods all search through FindFavorite, which reads
 * localSnapshotCodes to treat a local level and its shared form as one, so changing that map
 * changes which favourites match. Everything here changes memory only; no save is written.
 */
#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/storage/file.h"
#include "game/core/save_folders.h"
#include "game/core/snapshot_info.h"
#include "game/core/worker_thread_manager.h"
#include "game/save/save_file_data.h"

namespace tarnwick {
namespace {

auto FindRecent(auto& entries, std::string_view code) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.code == code; });
}

/// A local level stays a favourite once it is shared: its entry then carries the code, while the level's own list
/// still asks for it without one, and the level played by its code asks with it.
auto FindFavorite(auto& entries, const std::map<std::string, std::string>& sharedCodes, std::string_view name,
                  std::string_view code) {
    const auto shared = sharedCodes.find(std::string(name));
    const std::string_view sharedCode = shared != sharedCodes.end() ? std::string_view(shared->second) : "";
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
        if (entry.name != name) return false;
        if (entry.code == code) return true;
        // Without a shared code only an exact code matches. With "Castle" shared as "AB12",
        // entries holding "" or "AB12" both answer a request for either, while one holding "ZZ99"
        // answers only "ZZ99".
        return !sharedCode.empty() && (entry.code.empty() || entry.code == sharedCode) &&
               (code.empty() || code == sharedCode);
    });
}

SaveFileData::PortalSnapshotEntry PortalEntryOf(const SnapshotInfo& info) {
    return {info.snapshotName, info.code, info.levelType};
}

}  // namespace

void SaveFileData::AddRecentSnapshotCode(RecentSnapshotEntry::SnapshotType type, std::string code, std::string name) {
    const bool uploaded = type == RecentSnapshotEntry::SnapshotType::Uploaded;
    Log::Info("Added recent snapshot code: {} - {} ({})", code, name, uploaded ? "Uploaded" : "Downloaded");
    auto& entries = recentSnapshotEntries;
    if (const auto known = FindRecent(entries, code); known != entries.end()) {
        // Repeating the newest entry changes nothing, not even its name. Any other known code is
        // taken out first, so it moves to the front instead of standing in the list twice.
        if (known == entries.begin() && known->type == type) return;
        entries.erase(known);
    }
    entries.insert(entries.begin(), {type, std::move(code), std::move(name)});
    // At 50 entries an insertion makes 51, and the resize drops the last, which is the oldest.
    if (std::ssize(entries) > maxCodeHistoryLength) entries.resize(maxCodeHistoryLength);
}

void SaveFileData::AddFavoriteSnapshotCode(std::string name, std::string code) {
    // The search needs both strings, so it comes before they are moved from. A known favourite
    // moves to the front and takes the code given here.
    const auto known = FindFavorite(favoriteSnapshots, localSnapshotCodes, name, code);
    if (known != favoriteSnapshots.end()) favoriteSnapshots.erase(known);
    favoriteSnapshots.insert(favoriteSnapshots.begin(), {std::move(name), std::move(code)});
}

void SaveFileData::AddCodeToLocalFavorite(std::string_view name, std::string_view code) {
    // An empty code finds an unshared entry, or one carrying the code that localSnapshotCodes
    // holds now. When a level is shared again, this must run before AssociateLocalSnapshotCode
    // replaces the old code, or the entry is not found. The entry keeps its place in the list.
    const auto local = FindFavorite(favoriteSnapshots, localSnapshotCodes, name, "");
    if (local != favoriteSnapshots.end()) local->code = code;
}

void SaveFileData::RemoveFavoriteSnapshotCode(std::string_view name, std::string_view code) {
    if (const auto known = FindFavorite(favoriteSnapshots, localSnapshotCodes, name, code);
        known != favoriteSnapshots.end()) {
        favoriteSnapshots.erase(known);
    } else {
        Log::Warning("Could not remove favorite snapshot code: Snapshot not found ({} - {})", code, name);
    }
}

bool SaveFileData::IsFavorite(std::string_view name, std::string_view code) const {
    return FindFavorite(favoriteSnapshots, localSnapshotCodes, name, code) != favoriteSnapshots.end();
}

void SaveFileData::AssociateLocalSnapshotCode(const std::string& filename, std::string code) {
    localSnapshotCodes[filename] = std::move(code);
}

void SaveFileData::RemoveLocalSnapshotCodeAssociation(const std::string& filename) {
    if (localSnapshotCodes.erase(filename) == 0) {
        Log::Warning("Could not remove local snapshot code association for {}", filename);
    }
}

bool SaveFileData::IsLocalSnapshotWithCode(const std::string& filename, std::string_view code) const {
    const auto found = localSnapshotCodes.find(filename);
    return found != localSnapshotCodes.end() && found->second == code;
}

void SaveFileData::ForgetMissingLocalSnapshotCodes() {
    // Stays empty when the folder cannot be listed, so that a failure forgets nothing.
    const auto gone = std::make_shared<std::map<std::string, std::string>>();
    // The job works on copies of the map and the folder, so the worker thread never touches the
    // profile. Names added to the map after this call are not in the copy and so are not
    // forgotten.
    const auto findGone = [gone, codes = localSnapshotCodes, folder = SaveFolders::LocalSavesFolder()] {
        const auto files = File::List(folder, ".snapshot");
        *gone = codes;
        for (const auto& file : files) gone->erase(SaveFolders::GetSnapshotNameWithoutSuffix(file.stem().string()));
    };
    WorkerThreadManager::Instance().AddFileOpJob(findGone, [gone, save = Ref<SaveFileData>(this)] {
        if (save)
            std::erase_if(save->localSnapshotCodes, [&](const auto& entry) { return gone->contains(entry.first); });
    });
}

void SaveFileData::SetPortalInfo(std::span<const SnapshotInfo* const> snapshotInfos) {
    portalSnapshotEntries.clear();
    for (const SnapshotInfo* info : snapshotInfos) {
        portalSnapshotEntries.push_back(info ? PortalEntryOf(*info) : PortalSnapshotEntry{});
    }
}

void SaveFileData::SetPortalInfo(int portalIdx, const SnapshotInfo& snapshotInfo) {
    // With one slot present, index 3 grows the list to four and leaves slots 1 and 2 empty. A
    // negative index skips the growth and makes at() throw std::out_of_range.
    if (std::ssize(portalSnapshotEntries) <= portalIdx) portalSnapshotEntries.resize(portalIdx + 1);
    portalSnapshotEntries.at(portalIdx) = PortalEntryOf(snapshotInfo);
}

}  // namespace tarnwick
