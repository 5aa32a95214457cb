#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/resets.h"
#include "game/startup/procedure_core_base.h"

namespace tarnwick {

struct QuibUser;

/// Signs the player in, by the login window or by itself, and waits for the update check.
class ProcedureSDK : public ProcedureCoreBase {
public:
    static constexpr const char* haveLoginKey = "HaveLogin";

    /// A user of the platform, not a guest, is signed in.
    static inline bool isLoggedIn = false;
    /// The login window is in front, and the main menu takes no input.
    static inline bool isLoginShown = false;

    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm) override;

    // What the platform reports, at times of its own choosing.
    static void OnLoginSuccess(const std::optional<QuibUser>& user);
    static void OnLoginFail(int code, const std::string& message);
    /// Opens the name window over whatever is open; a newcomer has to answer it. The answer is kept on this device,
    /// worn at once and told to the back end, which keeps the names that moderators read.
    static void AskForName(bool newcomer, std::function<void()> then = {});

private:
    static void StartPlatform();
    static void OnInitSuccess();
    static void OpenLoginWindow();
    static void StartLogin();
    static void CheckForUpdate();

    static inline bool isAutoLogin = false;
    static inline bool isSdkLoggedIn = false;
    static inline bool isLoggingIn = false;
    static inline bool isAuxInitSuccess = false;
    static inline const bool forgetsLogin = Resets::Add(Resets::Engine, [] {
        isLoggedIn = isLoginShown = isAutoLogin = isSdkLoggedIn = isLoggingIn = isAuxInitSuccess = false;
    });
};

}  // namespace tarnwick
