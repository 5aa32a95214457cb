#pragma once

#include <string>

#include "engine/core/resets.h"

namespace tarnwick {

/// Who is signed in. All are empty until a login succeeds.
struct SDKRuntimeData {
    static inline std::string userId;
    static inline std::string userNick;
    /// A guest has none.
    static inline std::string accessToken;
    static inline const bool forgetsUser = Resets::Add(Resets::Engine, [] {
        userId.clear();
        userNick.clear();
        accessToken.clear();
    });
};

}  // namespace tarnwick
