#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarnwick {

/// The files of a data folder that a backup holds, beside the store and the level files: without the keys every
/// player's settings file stops working.
inline constexpr const char* kBackedUpFiles[] = {"keys.json", "moderators.txt", "words.txt"};

/// Copies what the service keeps in `dataFolder` into the new folder `target`, whole while a service runs on it: the
/// store as it stood at one moment, the level files that it refers to, the keys, the moderators and the words.
/// `target` appears only once everything is in it and on the disk. Throws with the reason when it cannot.
void BackUp(const std::filesystem::path& dataFolder, const std::filesystem::path& target);

/// Makes `dataFolder`, which must hold no store and no keys yet, a copy of the backup in `source`.
void Restore(const std::filesystem::path& source, const std::filesystem::path& dataFolder);

/// With the store in the PostgreSQL database at `address`: the database's own dump (pg_dump, of one moment while
/// services write) into the new folder `target`, beside the files of `filesFolder` that the dump names, the keys
/// and the operator's lists of `dataFolder`. Throws with the reason when it cannot, naming the command it lacks.
void BackUpDatabase(const std::string& address, const std::filesystem::path& dataFolder,
                    const std::filesystem::path& filesFolder, const std::filesystem::path& target);

/// Brings such a backup back: its dump into the empty database at `address` (pg_restore), its files into
/// `filesFolder`, and its keys and lists into `dataFolder`, which must hold no keys yet.
void RestoreDatabase(const std::filesystem::path& source, const std::string& address,
                     const std::filesystem::path& dataFolder, const std::filesystem::path& filesFolder);

/// Whether the folder holds a backup of a database.
bool IsDatabaseBackup(const std::filesystem::path& folder);

/// Where the services of a data folder keep their store when it is a database: written by each start with --store,
/// so that --backup of that folder knows what to dump.
struct RecordedStore {
    std::string address;
    std::filesystem::path filesFolder;
};
void RecordStore(const std::filesystem::path& dataFolder, const RecordedStore& store);
std::optional<RecordedStore> ReadRecordedStore(const std::filesystem::path& dataFolder);

/// Syncs a file or a folder, so that what was written into it, or renamed in it, outlasts a power cut.
void Sync(const std::filesystem::path& path);
/// Copies a file as the owner's alone, and syncs it.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
/// Makes the new folder `target` through `fill`, which writes into a folder of the owner's beside it and answers what
/// it copied: `target` appears only once all of that is on the disk, and nothing is left when `fill` throws.
std::string FillWhole(const std::filesystem::path& target,
                      const std::function<std::string(const std::filesystem::path& partial)>& fill);
/// Makes a folder that only its owner may enter.
void MakeOwnFolder(const std::filesystem::path& folder);

/// Makes the folder, and those that the service makes in it, readable by this user only, as the store holds
/// digests of players' tokens and the keys let anybody in.
void KeepToOwner(const std::filesystem::path& dataFolder);

}  // namespace tarnwick
