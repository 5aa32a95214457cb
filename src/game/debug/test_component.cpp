/*
 * Polls the number keys on every update and hands each to a small helper that reaches the rest of
 * the game through GameEntry and static state. Publish fills this component's slot on GameEntry,
 * which is checked at startup.
 */
#include "game/debug/test_component.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/cursors/lobby_cursor.h"
#include "game/frame/game_entry.h"
#include "game/frame/game_tuning.h"
#include "game/frame/ui_common_confirm_window.h"
#include "game/frame/ui_component.h"
#include "game/net/lobby_player.h"
#include "game/net/session_supervisor.h"
#include "game/startup/procedure_sdk.h"
#include "game/startup/ui_common_tip_window.h"
#include "game/startup/ui_login_window.h"

namespace tarnwick {

void TestComponent::Publish() { GameEntry::test = *this; }

namespace {

void ReturnToLobby() {
    // Without a local player the key does nothing.
    if (const auto player = SessionSupervisor::Instance().GetLocalPlayer()) LobbyCursor::ReturnToLobbyFun(*player);
}

void ShowSampleQuestion() {
    // The text tells the player that switching accounts needs a restart, so the yes button asks
    // the engine to quit.
    const UICommonConfirmData question{
        .title = "提示",
        .content = "切换账号需要重启游戏，请点\n击下方退出按钮退出游戏重进～",
        .yesAction = &Engine::RequestQuit,
    };
    GameEntry::ui->OpenWindow(UIWindowId::UICommonConfirmWindow, question);
}

void ShowSampleTip() {
    const UICommonTipWindowData tip{.text = "加入房间失败", .color = colors::kRed, .needBg = true, .tipTime = 2};
    GameEntry::ui->OpenWindow(UIWindowId::UICommonTipWindow, tip);
}

void OpenLogin() {
    // Clicking login here only writes a log line.
    const UILoginWindowData login{.loginCallback = [] { Log::Info("点击登录！"); }};
    GameEntry::ui->OpenWindow(UIWindowId::UILoginWindow, login);
    // The flag is set by hand next to the window call, here and in CloseLogin, so the two must
    // stay in step.
    ProcedureSDK::isLoginShown = true;
}

void CloseLogin() {
    GameEntry::ui->CloseWindow(UIWindowId::UILoginWindow);
    ProcedureSDK::isLoginShown = false;
}

}  // namespace

void TestComponent::OnUpdate(float /*deltaTime*/, float /*realDeltaTime*/) {
    if (!GameTuning::Instance().DebugAidsEnabled()) return;

    // The keys are tested independently: 6 and 7 pressed in the same frame open the login window
    // and then close it.
    if (Input::GetKeyDown(KeyCode::Alpha2)) ReturnToLobby();
    if (Input::GetKeyDown(KeyCode::Alpha3)) ShowSampleQuestion();
    if (Input::GetKeyDown(KeyCode::Alpha5)) ShowSampleTip();
    if (Input::GetKeyDown(KeyCode::Alpha6)) OpenLogin();
    if (Input::GetKeyDown(KeyCode::Alpha7)) CloseLogin();
}

}  // namespace tarnwick
