#pragma once

#include <cstdint>
#include <string>

#include "engine/core/collections.h"
#include "game/core/level_types.h"

namespace tarnwick {

/// A level as the terminal lists it: a file of this device, or a level that somebody shared.
struct FeaturedLevelData {
    std::string name;
    std::string authorName;
    std::string authorId;
    std::string authorIdOld;
    /// From platform key to account id.
    OrderedMap<std::string, std::string> authorPlatformIds;
    /// The share code; empty for a local level.
    std::string code;
    int playCount = 0;
    std::int64_t timestamp = 0;
    /// 1 when the player likes it.
    int myVote = 0;
    /// Likes.
    int rating = 0;
    bool isPublished = false;
    LevelTypes levelType = LevelTypes::Versus;
    /// Finished share of attempts, 0 to 1; and the counters that the boards keep.
    float completionRate = 0;
    int attempts = 0;
    int successes = 0;
    int shareCount = 0;
    bool archived = false;
    bool hasMods = false;
    bool isLocal = false;
    /// A local level's file name without ".snapshot", its type suffix kept: two files may share a display name, and
    /// each entry acts on the file it was listed from.
    std::string fileName;
    std::string cover;
    std::string versionId;
    bool isSubscribed = false;
    /// "2026-12-29": the day of the last update.
    std::string updateTime;
    int faveCount = 0;

    /// "-" before anybody tried it; otherwise hard, medium or easy by the share of attempts that finished.
    std::string DifficultyString() const;
    int CompletionPercentage() const;
};

}  // namespace tarnwick
