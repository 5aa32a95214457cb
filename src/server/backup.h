#pragma once

#include <filesystem>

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

/// Makes the folder, and those that the service makes in it, readable by this user only, as the store holds
/// digests of players' tokens and the keys let anybody in.
void KeepToOwner(const std::filesystem::path& dataFolder);

}  // namespace tarnwick
