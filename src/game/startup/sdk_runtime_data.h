#pragma once

#include <string>

namespace tarnwick {

/// Who is signed in. All are empty until a login succeeds.
struct SDKRuntimeData {
    static inline std::string UserID;
    static inline std::string UserNick;
    /// A guest has none.
    static inline std::string AccessToken;
};

}  // namespace tarnwick
