#pragma once

#include <optional>
#include <string>

#include "engine/net/net_component.h"
#include "game/hub/snapshot_info.h"

namespace tarnwick {

/// A portal of the hub that holds a level built by a player.
// TODO(hub): its base class, its looks and its contents.
class CustomLevelPortal : public NetComponent {
public:
    Synced<bool> populated{*this};
    std::optional<SnapshotInfo> snapshotInfo;

    void SetSnapshotInfo(LevelName targetLevel, const std::string& code, const std::string& snapshotName,
                         const std::string& xml, LevelTypes levelType) {
        snapshotInfo = SnapshotInfo{targetLevel, code, snapshotName, xml, levelType, {}};
    }
    void CmdSetAppearance(LevelName /*targetLevel*/, const std::string& /*snapshotName*/, const std::string& /*code*/,
                          const std::string& /*authorAccountID*/, const std::string& /*authorDisplayName*/,
                          SocialPlatform /*authorPlatform*/, const std::string& /*authorPlatformID*/) {}
};

}  // namespace tarnwick
