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
};

}  // namespace tarnwick
