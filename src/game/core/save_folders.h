#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// The folders of the game's own files on this device (snapshots, their pictures, rule presets), and the names in them.
class SaveFolders {
public:
    static std::string LocalSavesFolder();
    static std::string LocalThumbnailsFolder();
    static std::string RemoteThumbnailsFolder();
    static std::string RuleSavesFolder();
    /// Creates the missing ones; throws FileError.
    static void CheckSaveFolders();

    /// The path itself when it is free, or else the next one with " (n)" after its name; none after 101 tries.
    /// "x.snapshot", "x.c.snapshot" and "x.v.snapshot" are one name: any of them takes it. With `existingFiles` the
    /// disk is not asked.
    static std::optional<std::string> EnsureUniqueFilename(std::string path, int attempt = 0,
                                                           const std::vector<std::string>* existingFiles = nullptr);
    /// ".c" or ".v" when the name, given without its extension, ends so; else empty.
    static std::string GetLocalSaveExtraSuffix(std::string_view name);
    static std::string GetSnapshotNameWithoutSuffix(std::string_view name);
    /// The bare names of a folder's files that end in `extension`, newest first. Safe on the worker thread.
    static std::vector<std::string> ListFilesNewestFirst(const std::string& folder, std::string_view extension);
};

}  // namespace tarnwick
