#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/resets.h"

namespace tarnwick {

enum class ScreenOrientation { Landscape, Portrait };

struct QuibUser {
    std::string userId;
    std::string nick;
    std::string accessToken;
};

/// Hears how the start of one of the platform's services went. Either callback may be empty.
struct QuibV2InitListener {
    std::function<void()> onSuccess;
    std::function<void(int code, const std::string& message)> onFail;
};

struct QuibUserListener {
    /// With no user, the player is a guest.
    std::function<void(const std::optional<QuibUser>&)> onLoginSuccess;
    std::function<void(int code, const std::string& message)> onLoginFail;
    std::function<void()> onSwitchUser;
};

/// Signs in to an account that is made and kept on this device, so it needs no server. Answers come in a later frame.
class QuibLogin {
public:
    static constexpr int kNotAuthenticated = 2001;
    static constexpr int kNotSignedIn = 2003;

    static void Init(const std::string& gameId, ScreenOrientation orientation, QuibV2InitListener listener);
    static void SetUserListener(QuibUserListener listener) { userListener = std::move(listener); }
    static void Login();
    /// The account stays on the device.
    static void Logout() { user.reset(); }
    static void SwitchAccount() {
        if (userListener.onSwitchUser) userListener.onSwitchUser();
    }
    static const std::optional<QuibUser>& GetUser() { return user; }

    /// Whether the player has a name of their own: one given on the command line, or one kept on this device. Without
    /// one the account goes by the system's user name until the player chooses.
    static bool HasChosenNick();
    /// What the account goes by with neither a chosen name nor a system user name to borrow.
    static constexpr const char* kUnnamed = "Player";
    /// Kept on this device for every later start, and worn by the signed-in account at once.
    static void ChooseNick(const std::string& nick);

private:
    static inline QuibUserListener userListener;
    static inline std::optional<QuibUser> user;
    // The listener's callbacks belong to the procedures of one run, which end with its engine.
    static inline const bool forgetsUser = Resets::Add(Resets::Engine, [] {
        user.reset();
        userListener = {};
    });
};

}  // namespace tarnwick
