#pragma once

#include <string>

#include "engine/core/collections.h"

namespace tarnwick {

/// A level as the browser lists it.
// TODO(browser): the fields after the author's.
struct FeaturedLevelData {
    std::string name;
    std::string authorName;
    std::string authorId;
    std::string authorId_old;
    /// From platform key to account id.
    OrderedMap<std::string, std::string> authorPlatformIds;
    /// The share code; empty for a local level.
    std::string code;
    /// Finished share of attempts, 0 to 1; and the counters that the boards keep.
    float completionRate = 0;
    int attempts = 0;
    int successes = 0;
    int shareCount = 0;
};

}  // namespace tarnwick
