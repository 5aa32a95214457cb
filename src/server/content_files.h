#pragma once

#include <filesystem>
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

    /// Writes the file unless it is there already, and answers its name.
    std::string Keep(ByteView content) const;
    /// Nothing for a name that is not a file of this folder.
    std::optional<std::string> Read(const std::string& name) const;

    /// Removes what an interrupted write or a request that never reached the store left behind: every file that is
    /// not among `kept`. Call before serving.
    void Sweep(const std::vector<std::string>& kept) const;

    static bool IsName(const std::string& name);

private:
    std::filesystem::path folder;
};

/// Why the bytes are no level file that the game can play, or nothing when they are one: well-formed XML whose root
/// names one of the game's level scenes.
std::optional<std::string> LevelFileFault(ByteView content);
inline bool IsLevelFile(ByteView content) { return !LevelFileFault(content); }

/// Whether the bytes are a whole PNG picture of a sensible size.
bool IsPicture(ByteView content);

}  // namespace tarnwick
