#pragma once

#include "sdk/later.h"
#include "sdk/quib_login.h"

namespace tarnwick {

/// The platform's limits on play time. It sets none here.
class PlayTimeLimitSDK {
public:
    struct Listener {
        std::function<void(const std::optional<QuibUser>&)> onSuccess;
        std::function<void(int code, const std::string& message)> onFail;
    };

    static void Init(const std::string& /*gameId*/, ScreenOrientation, Listener listener) {
        if (listener.onSuccess) AnswerLater([listener] { listener.onSuccess(QuibLogin::GetUser()); });
    }
    static void Release() {}
};

}  // namespace tarnwick
