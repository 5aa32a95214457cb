/*
 * Carries requests to the publishing platform at three levels: the base logs them, the mobile
 * class logs through the base and then calls the platform's SDK, and the editor class answers its
 * starts itself. The type of the listener picks the Init overload, one leading to PlayTimeLimitSDK
 * and the other to QuibLogin.
 */
#include "game/startup/sdk_entry.h"

#include "engine/core/log.h"
#include "game/platform/quib_auxs_sdk.h"
#include "sdk/toast_utils.h"

namespace tarnwick {

// The base never calls the listener, so code that waits for an answer needs an override that gives
// one.
void SDKBase::Init(const SDKInitCallback&) { Log::Info("SDK => 调用初始化！"); }
void SDKBase::Init(const QuibV2InitListener&) { Log::Info("SDK => 调用初始化！"); }
void SDKBase::Logout() { Log::Info("SDK => 调用注销！"); }
void SDKBase::Release() { Log::Info("SDK => 调用释放！"); }
void SDKBase::JoinQQGroup() { Log::Info("SDK => 调用加入QQ群！"); }
void SDKBase::OpenPage(int) { Log::Info("SDK => 打开业务页面！"); }
void SDKBase::AuxInit(const SDKAuxInitCallback&) { Log::Info("SDK => 调用强更初始化！"); }
void SDKBase::ShowToast(const std::string& msg) { Log::Info("SDK => 调用ShowToast,msg:{} ", msg); }

void SDKMobile::Init(const SDKInitCallback& callback) {
    SDKBase::Init(callback);
    // Holds the callback by value, because the SDK keeps this function beyond the reference that
    // was passed in. An empty onFail is skipped after the log line.
    const auto onFail = [callback](int code, const std::string& message) {
        Log::Info("SDK初始化失败！ => code={0} message={1}", code, message);
        if (callback.onFail) callback.onFail(code, message);
    };
    // Success goes to the caller's function directly; only failure passes through the logging
    // wrapper.
    PlayTimeLimitSDK::Init(kGameId, ScreenOrientation::Landscape, {callback.onSuccess, onFail});
}

void SDKMobile::Init(const QuibV2InitListener& listener) {
    SDKBase::Init(listener);
    QuibLogin::Init(kGameId, ScreenOrientation::Landscape, listener);
}

void SDKMobile::Logout() {
    SDKBase::Logout();
    QuibLogin::Logout();
}

void SDKMobile::Release() {
    SDKBase::Release();
    PlayTimeLimitSDK::Release();
}

void SDKMobile::JoinQQGroup() {
    SDKBase::JoinQQGroup();
    QuibAuxsSDK::JoinQqGroup();
}

void SDKMobile::OpenPage(int bizCode) {
    SDKBase::OpenPage(bizCode);
    QuibAuxsSDK::OpenPageDetail(bizCode);
}

void SDKMobile::AuxInit(const SDKAuxInitCallback& callback) {
    SDKBase::AuxInit(callback);
    QuibAuxsSDK::Init(kGameId, ScreenOrientation::Landscape, callback);
}

void SDKMobile::ShowToast(const std::string& msg) {
    SDKBase::ShowToast(msg);
    ToastUtils::Show(msg);
}

void SDKEditor::Init(const SDKInitCallback& callback) {
    SDKBase::Init(callback);
    Log::Info("SDKEditor => 初始化/登录！返回成功！");
    // Runs before Init returns, so a caller must have its own state ready before it calls. The
    // nullopt means that success brings no further details.
    if (callback.onSuccess) callback.onSuccess(std::nullopt);
}

void SDKEditor::AuxInit(const SDKAuxInitCallback& callback) {
    SDKBase::AuxInit(callback);
    Log::Info("SDKEditor => 强更初始化！返回成功！");
    if (callback.onSuccess) callback.onSuccess();
}

}  // namespace tarnwick
