#pragma once

#include <string>

#include "game/core/level_name.h"
#include "game/core/level_types.h"
#include "game/core/net_enums.h"

namespace tarnwick {

/// A custom door of the hub as the room owner's commands reach it; the doors are the hub's, above the session.
class RoomDoor {
public:
    virtual void CmdSetPopulated(bool value) = 0;
    virtual void CmdSetAppearance(LevelName targetLevel, const std::string& snapshotName, const std::string& code,
                                  const std::string& authorAccountID, const std::string& authorDisplayName,
                                  SocialPlatform authorPlatform, const std::string& authorPlatformID) = 0;
    virtual void SetSnapshotInfo(LevelName targetLevel, const std::string& code, const std::string& snapshotName,
                                 const std::string& xml, LevelTypes levelType) = 0;

protected:
    ~RoomDoor() = default;
};

}  // namespace tarnwick
