#pragma once

#include <optional>
#include <string>

#include "game/core/level_name.h"
#include "game/core/level_types.h"
#include "game/core/net_enums.h"

namespace tarnwick {

/// Who built a shared level.
struct AuthorInfo {
    std::string accountId;
    std::string displayName;
    std::string platformID;
    SocialPlatform platform{};
};

/// The level that a custom portal of the hub holds.
struct SnapshotInfo {
    LevelName targetLevel = LevelName::FARM;
    std::string code;  // empty for a local level
    std::string snapshotName;
    std::string xml;
    LevelTypes levelType = LevelTypes::Versus;
    std::optional<AuthorInfo> authorInfo;
};

}  // namespace tarnwick
