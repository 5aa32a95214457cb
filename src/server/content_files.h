#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/bytes.h"

namespace tarnwick {

/// The level files and pictures of shared levels, each named by the SHA-256 of its content, so that a file once
/// written never changes. Safe on any thread.
class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path folder);

    /// Writes the file unless it is there already, and answers its name. A file that is there counts as written
    /// now, for Sweep.
    std::string Keep(ByteView content) const;
    /// Nothing for a name that is not a file of this folder.
    std::optional<std::string> Read(const std::string& name) const;

    /// Removes every file that is not among `kept` and was last written over `grace` ago: what an interrupted
    /// write, a refused upload or a request that never reached the store left behind, and what the store no
    /// longer names. Before serving no upload is under way, and the grace may be none; while serving, it must be
    /// longer than any upload takes from Keep to the store.
    void Sweep(const std::vector<std::string>& kept, std::chrono::seconds grace) const;

    static bool IsName(const std::string& name);

private:
    std::filesystem::path folder;
    /// Keeps a file that Keep finds from being swept between the two.
    mutable std::mutex sweeping;
};

/// Why the bytes are no level file that the game can play, or nothing when they are one: well-formed XML whose root
/// names one of the game's level scenes.
std::optional<std::string> LevelFileFault(ByteView content);
inline bool IsLevelFile(ByteView content) { return !LevelFileFault(content); }

/// Whether the bytes are a whole PNG picture of a sensible size.
bool IsPicture(ByteView content);

}  // namespace tarnwick
