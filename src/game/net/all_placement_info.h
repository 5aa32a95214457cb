#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tarnwick {

struct PlacementInfo {
    std::string name;
    int id = 0;
    Vec3 pos;

    bool operator==(const PlacementInfo&) const = default;
};

/// Every piece of the level, as the host lists them for a client.
struct AllPlacementInfo {
    std::vector<PlacementInfo> placementList;

    std::string ToJson() const;
    /// Nothing for a text that is not such a list.
    static std::optional<AllPlacementInfo> FromJson(std::string_view text);
};

}  // namespace tarnwick
