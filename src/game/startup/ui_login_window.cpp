/*
 * Switches the login window between signing in and starting the game. Button presses change flags,
 * some of them shared with ProcedureSDK, and RefreshButton only notes that the view is out of
 * date; OnUpdate then works out from the flags which buttons to show. Signing in and out is left
 * to the callbacks from the open data.
 */
#include "game/startup/ui_login_window.h"

#include "engine/core/log.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/input/touch_panel.h"
#include "game/platform/quib_auxs_sdk.h"
#include "game/startup/player_icon_panel.h"
#include "game/startup/privacy_window.h"
#include "game/startup/procedure_sdk.h"
#include "sdk/analytics_sdk.h"
#include "sdk/toast_utils.h"

namespace tarnwick {
namespace {

/// Asks for it when it is missing.
bool HasConsent() {
    if (!PrivacyWindow::IsAgreed()) {
        ToastUtils::Show("请认真阅读并勾选协议");
        return false;
    }
    Log::Info("PrivacyAgree1");
    return true;
}

}  // namespace

void UILoginWindow::OnAwake() {
    ShowSignedIn(false);
    loginButton->onClick.Connect(*this, &UILoginWindow::OnLoginClick);
    logoutButton->onClick.Connect(*this, &UILoginWindow::OnLogoutClick);
    startButton->onClick.Connect(*this, &UILoginWindow::OnStartClick);
}

void UILoginWindow::OnOpen(const std::any& data) {
    Log::Info("GA初始化" + BoolToText(AnalyticsSdk::CurrentStage() == AnalyticsSdk::Stage::Started));
    openData = RecordOf<UILoginWindowData>(data);
    versionText->text = openData.versionString;
    isStartBtnShow = openData.isStartBtnShow;
    // Stays true until OnClose, so other code can tell that the window is up.
    ProcedureSDK::isLoginShown = true;
    RefreshButton(false);
}

void UILoginWindow::OnClose() { ProcedureSDK::isLoginShown = false; }

void UILoginWindow::RefreshButton(bool start) {
    isStart = start;
    toRefresh = true;
}

void UILoginWindow::OnUpdate() {
    // The exchange clears the request as it reads it. One true flag is enough: after
    // RefreshButton(false) the start button still shows if ProcedureSDK::isLoggedIn is set.
    if (std::exchange(toRefresh, false)) ShowSignedIn(isStart || isStartBtnShow || ProcedureSDK::isLoggedIn);
}

void UILoginWindow::ShowSignedIn(bool signedIn) {
    loginButton->SceneObject().SetActive(!signedIn);
    startButton->SceneObject().SetActive(signedIn);
    logoutButton->SceneObject().SetActive(signedIn);
    rightButtons->SetActive(signedIn);
}

void UILoginWindow::OnLoginClick() {
    if (!HasConsent()) return;
    // Cleared before the callback, so that a login which succeeds at once is not overwritten.
    ProcedureSDK::isLoggedIn = false;
    if (openData.loginCallback) openData.loginCallback();
}

void UILoginWindow::OnLogoutClick() {
    ProcedureSDK::isLoggedIn = false;
    // This flag would bring the start button back by itself, so it has to go along with
    // isLoggedIn.
    isStartBtnShow = false;
    RefreshButton(false);
    if (openData.logoutCallback) openData.logoutCallback();
}

void UILoginWindow::OnStartClick() {
    // Consent is asked for here too, because the start button can show without a press of the
    // login button.
    if (!HasConsent()) return;
    if (TouchPanel::Instance()) TouchPanel::Instance()->ResetButton();
    Close();
    // Does nothing when there is no panel or its openMenuTablet is not set.
    if (PlayerIconPanel::instance && PlayerIconPanel::instance->openMenuTablet)
        PlayerIconPanel::instance->openMenuTablet();
}

void UILoginWindow::OnQQClick() { QuibAuxsSDK::JoinQqGroup(); }

void UILoginWindow::OnCommunityClick() { QuibAuxsSDK::OpenPageDetail(QuibAuxsSDK::kCommunityPage); }

void UILoginWindow::OnStudioClick() { outside_links::kStudio.Open(); }

}  // namespace tarnwick
