#pragma once

#include <string>

#include "game/core/net_enums.h"

namespace tarnwick {

/// One player of a name popup.
struct UserInfo {
    std::string username;
    std::string accountId;
    std::string accountIdOld;
    SocialPlatform platform = SocialPlatform::Undefined;
    std::string platformID;
    bool shouldBeAnonymous = false;
};

}  // namespace tarnwick
