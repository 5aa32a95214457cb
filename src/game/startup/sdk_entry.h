#pragma once

#include <memory>
#include <string>

#include "game/platform/play_time_limit_sdk.h"
#include "sdk/quib_login.h"

namespace tarnwick {

using SDKInitCallback = PlayTimeLimitSDK::Listener;
using SDKAuxInitCallback = QuibV2InitListener;

/// The publishing platform's services. This base only logs what it is asked.
class SDKBase {
public:
    static constexpr const char* kGameId = "10001";

    virtual ~SDKBase() = default;

    /// Starts the limits on play time.
    virtual void Init(const SDKInitCallback& callback);
    /// Starts the login service.
    virtual void Init(const QuibV2InitListener& listener);
    virtual void Logout();
    virtual void Release();
    virtual void JoinQQGroup();
    virtual void OpenPage(int bizCode);
    /// Checks for a forced update.
    virtual void AuxInit(const SDKAuxInitCallback& callback);
    virtual void ShowToast(const std::string& msg);
};

/// Passes each call on to the platform.
class SDKMobile : public SDKBase {
public:
    void Init(const SDKInitCallback& callback) override;
    void Init(const QuibV2InitListener& listener) override;
    void Logout() override;
    void Release() override;
    void JoinQQGroup() override;
    void OpenPage(int bizCode) override;
    void AuxInit(const SDKAuxInitCallback& callback) override;
    void ShowToast(const std::string& msg) override;
};

/// Reports success at once, for working without the platform.
class SDKEditor : public SDKBase {
public:
    using SDKBase::Init;
    void Init(const SDKInitCallback& callback) override;
    void AuxInit(const SDKAuxInitCallback& callback) override;
};

/// The game's way to the platform: `SDKEntry::sdk->Logout()`.
struct SDKEntry {
    static inline std::unique_ptr<SDKBase> sdk = std::make_unique<SDKMobile>();
};

struct SDKUtil {
    /// A desktop has none of a phone's packages.
    static bool IsInstalledApp(const std::string& /*packageName*/) { return false; }
};

}  // namespace tarnwick
