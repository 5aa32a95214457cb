/*
 * Works out where the game's own files lie below the data folder, creates those folders, and finds
 * free names and sorted listings for the files in them. A snapshot name may end in ".c" or ".v"
 * before its extension; the suffix is split off before a name is counted up and put back
 * afterwards. CheckSaveFolders goes from parent to child, as the thumbnails lie inside the saves
 * folder.
 */
#include "game/core/save_folders.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "engine/text/numbers.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr int kLastNameAttempt = 100;

void EnsureFolder(const std::string& folder, std::string_view purpose) {
    std::error_code ignored;
    // With an error code the check does not throw; a folder that cannot be examined counts as
    // absent and goes on to CreateFolder, whose errors reach the caller.
    if (fs::is_directory(folder, ignored)) return;
    Log::Info("Creating {} folder at {}", purpose, folder);
    File::CreateFolder(folder);
}

/// "Hill" becomes "Hill (1)", and "Hill (12)" becomes "Hill (13)".
std::string CountUp(const std::string& name) {
    const auto open = name.rfind(" (");
    if (open != name.npos && name.ends_with(')')) {
        const std::string digits = name.substr(open + 2, name.size() - open - 3);
        const auto number = digits.find_first_not_of("0123456789") == digits.npos ? ParseInt(digits) : std::nullopt;
        // A number that cannot grow without overflow is treated as part of the name: "Hill
        // (2147483647)" becomes "Hill (2147483647) (1)". So is a bracket with anything but digits,
        // as in "Hill (old)".
        if (number && *number < std::numeric_limits<int>::max()) {
            return fmt::format("{} ({})", name.substr(0, open), *number + 1);
        }
    }
    return name + " (1)";
}

}  // namespace

std::string SaveFolders::LocalSavesFolder() { return Paths::Data() / "snapshots"; }
std::string SaveFolders::LocalThumbnailsFolder() { return LocalSavesFolder() + "/thumbnails"; }
std::string SaveFolders::RemoteThumbnailsFolder() { return LocalThumbnailsFolder(); }
std::string SaveFolders::RuleSavesFolder() { return Paths::Data() / "rules"; }

void SaveFolders::CheckSaveFolders() {
    EnsureFolder(LocalSavesFolder(), "Local Saves");
    EnsureFolder(LocalThumbnailsFolder(), "Local Thumbnails");
    EnsureFolder(RuleSavesFolder(), "Rule Preset");
    EnsureFolder(RemoteThumbnailsFolder(), "Remote Thumbnails");
}

std::string SaveFolders::GetLocalSaveExtraSuffix(std::string_view name) {
    for (const char* suffix : {".c", ".v"}) {
        if (name.ends_with(suffix)) return suffix;
    }
    return {};
}

// Takes off one suffix at most: "x.c" gives "x", while "x.c.v" gives "x.c".
std::string SaveFolders::GetSnapshotNameWithoutSuffix(std::string_view name) {
    name.remove_suffix(GetLocalSaveExtraSuffix(name).size());
    return std::string(name);
}

// For "a/x.c.snapshot" the suffix is ".c" and the name "x". If "a/x.v.snapshot" exists, the name
// is taken and "a/x (1).c.snapshot" is tried next. `attempt` only counts the tries and does not
// set the number in the name; a start above 100 gives none at once.
std::optional<std::string> SaveFolders::EnsureUniqueFilename(std::string path, int attempt,
                                                             const std::vector<std::string>* existingFiles) {
    const fs::path original(std::move(path));
    const std::string suffix = GetLocalSaveExtraSuffix(original.stem().string());
    std::string name = GetSnapshotNameWithoutSuffix(original.stem().string());

    // Captures `name` by reference, so each round of the loop below tests the name that CountUp
    // has just made.
    const auto pathWith = [&](const std::string& typeSuffix) {
        return (original.parent_path() / (name + typeSuffix + original.extension().string())).string();
    };
    const auto exists = [&](const std::string& typeSuffix) {
        // Entries of the list have to be spelled as pathWith builds them, folder and extension
        // included.
        return existingFiles ? Contains(*existingFiles, pathWith(typeSuffix)) : File::Exists(pathWith(typeSuffix));
    };

    for (; attempt <= kLastNameAttempt; ++attempt) {
        // The three files of a name share one name and one picture.
        const bool taken = exists("") || exists(".c") || exists(".v");
        if (!taken) return pathWith(suffix);
        name = CountUp(name);
    }
    return std::nullopt;
}

std::vector<std::string> SaveFolders::ListFilesNewestFirst(const std::string& folder, std::string_view extension) {
    // Our files are only ever written whole, so the time of writing is the time of creation.
    std::vector<std::pair<fs::file_time_type, std::string>> files;
    for (const auto& path : File::List(folder, extension)) {
        std::error_code ignored;
        // When the time cannot be read, last_write_time returns the smallest time, which puts that
        // file at the end of the list.
        files.emplace_back(fs::last_write_time(path, ignored), path.filename());
    }
    // Sorting through reverse iterators leaves the largest pair first; files with equal times come
    // in descending order of name.
    std::sort(files.rbegin(), files.rend());

    std::vector<std::string> names;
    for (auto& [written, name] : files) names.push_back(std::move(name));
    return names;
}

}  // namespace tarnwick
