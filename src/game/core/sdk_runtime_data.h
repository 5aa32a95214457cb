#pragma once

#include <string>

#include "engine/core/resets.h"

namespace tarnwick {

/// Who is signed in. All are empty until a login succeeds.
struct SDKRuntimeData {
    static inline std::string UserID;
    static inline std::string UserNick;
    /// A guest has none.
    static inline std::string AccessToken;
    static inline const bool forgetsUser = Resets::Add(Resets::Engine, [] {
        UserID.clear();
        UserNick.clear();
        AccessToken.clear();
    });
};

}  // namespace tarnwick
