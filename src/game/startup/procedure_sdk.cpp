/*
 * Takes the player from platform start-up to a signed-in state, then moves the machine on.
 * Entering starts the platform, whose callbacks log in by themselves or leave it to the login
 * window. A successful login fills SDKRuntimeData, then starts the update check. The callbacks are
 * static and hold no machine, so they talk to OnUpdate through static flags, which also outlast a
 * visit.
 */
#include "game/startup/procedure_sdk.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/crypto.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "game/core/sdk_runtime_data.h"
#include "game/frame/coroutine_component.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_panel.h"
#include "game/services/backend_instance.h"
#include "game/services/data_manager.h"
#include "game/startup/procedure_check_continue.h"
#include "game/startup/procedure_component.h"
#include "game/startup/remote_word_filter.h"
#include "game/startup/sdk_entry.h"
#include "game/startup/ui_common_tip_window.h"
#include "game/startup/ui_login_window.h"
#include "game/startup/ui_name_window.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {
namespace {

void RememberLogin(bool signedIn) {
    // OnInitSuccess reads this value at the next platform start: 1 logs in without the window,
    // while 0, left by a logout or a failed login, waits for the player.
    StoredSettings::SetInt(ProcedureSDK::haveLoginKey, signedIn ? 1 : 0);
    StoredSettings::Save();
}

void RefreshLoginWindow(bool signedIn) {
    const auto window = GameEntry::ui->GetWindow(UIWindowId::UILoginWindow).As<UILoginWindow>();
    if (window) window->RefreshButton(signedIn);
}

/// Others read the name on name tags, which come from this game and not through the service: the operator's words
/// are masked in it here, as in every other text the service gives players. Without a word filter, or when it cannot be
/// asked, the name stays as it is.
void MaskNickname() {
    // A copy, because the answer comes frames later and is compared with the name it was asked
    // for.
    const std::string nick = SDKRuntimeData::userNick;
    if (nick.empty() || SettingsFile::Text("words.address").empty() || !GameEntry::coroutine) return;
    const auto masked = [nick](const std::optional<std::string>& text) {
        // A name chosen while the request was under way wins over the late answer for the old one.
        // A blank answer is dropped too, so the player is not left without a name.
        if (!text || IsBlank(*text) || *text == nick || SDKRuntimeData::userNick != nick) return;
        SDKRuntimeData::userNick = *text;
        Log::Info("The display name holds words that the service masks");
    };
    // Three retries after the first attempt make at most four requests.
    GameEntry::coroutine->StartRoutine(RemoteWordFilter::Filt(nick, masked, "●", 3));
}

void ShowLoginFailure(int code) {
    const std::string text = code == QuibLogin::kNotSignedIn ? "很抱歉，您还未登录，请您登录之后进行游戏"
                             : code == QuibLogin::kNotAuthenticated ? "用户认证失败"
                                                                    : "登录失败";
    Log::Info(text + "！");
    GameEntry::ui->OpenWindow(UIWindowId::UICommonTipWindow,
                              UICommonTipWindowData{.text = text, .color = colors::kRed, .tipTime = 2});
}

void SignInToContentService() {
    Log::Info("UgcLogin");
    // Reads the identity from SDKRuntimeData, so OnLoginSuccess has to fill in the id and the
    // token before it calls this. An empty token is replaced by the settings file's text.
    const std::string& token = SDKRuntimeData::accessToken;
    UgcSdk::Login({"Quib", SDKBase::kGameId, SDKRuntimeData::userId,
                   token.empty() ? SettingsFile::Text("content.placeholderToken") : token});
}

}  // namespace

void ProcedureSDK::OnEnter(ProcedureFsm&) {
    // A platform user who comes back here is still signed in, and the flags from that login let
    // OnUpdate move on. A guest leaves isLoggedIn false, so the platform is started again.
    if (!isLoggedIn) StartPlatform();
    // Comes after StartPlatform because initialisation may already have begun an automatic login,
    // which needs no window.
    if (!isAutoLogin && !QuibLogin::GetUser()) OpenLoginWindow();
}

void ProcedureSDK::OnUpdate(ProcedureFsm& fsm) {
    // Three conditions, because the login and the update check end at different times: no login is
    // pending, one has succeeded, and the check has passed.
    if (!isLoggingIn && isSdkLoggedIn && isAuxInitSuccess) fsm.ChangeState<ProcedureCheckContinue>();
}

void ProcedureSDK::StartPlatform() {
    UgcSdk::Init();
    Log::Info("UgcSDK Init");
    Log::Info("进入SDK流程！");
    // Cleared before Init, whose callbacks set them again. Clearing them afterwards could wipe out
    // a result that has already come in.
    isSdkLoggedIn = isAuxInitSuccess = isLoggingIn = false;
    const auto onFail = [](int code, const std::string& message) { Log::Info("{}初始化失败{}", code, message); };
    SDKEntry::sdk->Init(QuibV2InitListener{OnInitSuccess, onFail});
}

void ProcedureSDK::OnInitSuccess() {
    Log::Info("初始化成功");
    // The listener is set before StartLogin below, so that the result of an automatic login has
    // somewhere to go.
    QuibLogin::SetUserListener({OnLoginSuccess, OnLoginFail, [] { TouchPanel::Instance()->isSwitchCount = true; }});
    if (StoredSettings::GetInt(haveLoginKey) != 1) return;
    Log::Info("自动登录.");
    StartLogin();
    isAutoLogin = true;
}

void ProcedureSDK::OpenLoginWindow() {
    const auto login = [] {
        Log::Info("点击登录！");
        StartLogin();
    };
    const auto logout = [] {
        RememberLogin(false);
        SDKEntry::sdk->Logout();
    };
    GameEntry::ui->OpenWindow(UIWindowId::UILoginWindow, UILoginWindowData{login, logout});
    GameEntry::ui->SetRayCastEnable(true);
}

void ProcedureSDK::StartLogin() {
    // Set before the call, because a login that reports back at once clears it in OnLoginSuccess
    // or OnLoginFail.
    isLoggingIn = true;
    QuibLogin::Login();
}

void ProcedureSDK::OnLoginSuccess(const std::optional<QuibUser>& user) {
    Log::Info("SDK登录成功！");
    RememberLogin(true);
    // Without a user the login still counts: the else branch makes up a guest with a new id and a
    // numbered name. isLoggedIn stays false for a guest, which also skips the content service, the
    // back end and the name window.
    if (user) {
        Log::Info("SDK登录成功！userId={}", user->userId);
        SDKRuntimeData::userId = user->userId;
        SDKRuntimeData::userNick = user->nick;
        SDKRuntimeData::accessToken = user->accessToken;
        MaskNickname();
        isLoggedIn = true;
        SignInToContentService();
        BackendInstance::SignInDevice();
        if (!QuibLogin::HasChosenNick()) AskForName(true);
    } else {
        Log::Info("本地构建一个用户数据");
        SDKRuntimeData::userId = Crypto::NewGuid();
        SDKRuntimeData::userNick = Translate("游客{0}", Random::Range(1, 10000));
    }
    // Runs for users and guests alike, after either branch has set the id.
    DataManager::Instance().SetSelfPlayerID(SDKRuntimeData::userId);
    RefreshLoginWindow(true);
    isSdkLoggedIn = true;
    isLoggingIn = false;
    // The last gate: OnUpdate waits for the flag that this check sets.
    CheckForUpdate();
}

void ProcedureSDK::OnLoginFail(int code, const std::string& message) {
    Log::Info("SDK登录失败！code={0},message={1}", code, message);
    RememberLogin(false);
    // Clearing isAutoLogin lets the next OnEnter open the login window again when there is no
    // user.
    isLoggingIn = isLoggedIn = isAutoLogin = false;
    RefreshLoginWindow(false);
    ShowLoginFailure(code);
}

void ProcedureSDK::AskForName(bool newcomer, std::function<void()> then) {
    // Holds its own copy of `then`, since the window calls back long after AskForName has
    // returned.
    const auto choose = [then](const std::string& name) {
        QuibLogin::ChooseNick(name);
        // The name is read back from the account, so the game wears what QuibLogin kept and not
        // the raw input.
        if (const auto& user = QuibLogin::GetUser()) SDKRuntimeData::userNick = user->nick;
        MaskNickname();
        Log::Info("Display name chosen");
        // Signs the device in again, so that the back end hears of the new name.
        BackendInstance::SignInDevice();
        if (then) then();
    };
    // A newcomer is offered the name that the account goes by until then: the system's user name, or, with none, the
    // word for a player in the game's own language.
    const std::string& nick = SDKRuntimeData::userNick;
    // Both tests are needed: a player who chose a name equal to the placeholder is offered that
    // name and not the translated word.
    const bool unnamed = !QuibLogin::HasChosenNick() && nick == QuibLogin::kUnnamed;
    const std::string offered = unnamed ? Translate("Name/Unnamed") : nick;
    GameEntry::ui->OpenWindow(UIWindowId::UINameWindow, UINameWindowData{offered, !newcomer, choose});
}

void ProcedureSDK::CheckForUpdate() {
    const auto onSuccess = [] {
        Log::Info("SDK 强更初始化成功！");
        isAuxInitSuccess = true;
    };
    const auto onFail = [](int code, const std::string& message) {
        // A failure is only logged and leaves isAuxInitSuccess as it was, so after a first check
        // that fails OnUpdate does not move on.
        Log::Error("SDK强更初始化失败！code={0} message={1}", code, message);
    };
    SDKEntry::sdk->AuxInit({onSuccess, onFail});
}

}  // namespace tarnwick
