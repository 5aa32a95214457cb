#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "sdk/level_limits.h"

namespace tarnwick {

class ContentFiles;
class Store;

/// The limits of the levels that boards are kept for: a built-in level's from its map, a shared level's from the
/// files of its versions (the loosest of them, since a player may have run any version that is still handed out).
/// Each file is read once. Safe on any thread.
class BoardLimits {
public:
    BoardLimits(Store& store, const ContentFiles& files) : store(store), files(files) {}

    /// "level:" and a scene's name, or a share code. Nothing for a level whose limits cannot be told (none of its
    /// files can be read), which then has only the boards' own bounds.
    std::optional<LevelLimits> Of(const std::string& mapId);

    static constexpr std::string_view kBuiltIn = "level:";

private:
    std::optional<LevelLimits> OfFile(const std::string& name);

    Store& store;
    const ContentFiles& files;
    std::mutex mutex;  // guards `known`
    /// By file name; nothing for a file that is no level, such as a picture. Files never change under their names.
    std::unordered_map<std::string, std::optional<LevelLimits>> known;
};

}  // namespace tarnwick
