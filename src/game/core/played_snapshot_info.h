#pragma once

#include <string>
#include <tuple>

#include "game/core/level_name.h"
#include "game/core/level_types.h"
#include "game/core/net_enums.h"

namespace tarnwick {

/// The next level, as the host announces it to every machine.
struct PlayedSnapshotInfo {
    LevelName nextLevel{};
    std::string snapshotName;
    std::string snapshotCode;
    LevelTypes snapshotType{};
    std::string authorID;
    SocialPlatform authorPlatform{};
    std::string authorPlatformID;
    std::string authorDisplayName;
    /// A level, built in or shared, whose pieces were changed and that was neither saved nor shared again before it
    /// is played: no longer that level, so neither its board nor its counters are this one's.
    bool changed = false;

    static auto Fields(auto& m) {
        return std::tie(m.nextLevel, m.snapshotName, m.snapshotCode, m.snapshotType, m.authorID, m.authorPlatform,
                        m.authorPlatformID, m.authorDisplayName, m.changed);
    }
};

}  // namespace tarnwick
