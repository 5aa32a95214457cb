/*
 * Walks the start procedures from boot through login into a session and back to the menu, with no
 * server to answer. Tests prepare the account file, the stored settings or the launch options,
 * boot, press the login button and then ask which procedure is current. What a login leaves behind
 * is read from SDKRuntimeData, DataManager and QuibLogin. These are shared across the process, so
 * preparation has to come before the boot or press that reads it.
 */
#include "engine/net/net_host.h"
#include "engine/storage/file.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/core/sdk_runtime_data.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/net/lobby_manager.h"
#include "game/services/data_manager.h"
#include "game/services/room_manager.h"
#include "game/startup/privacy_window.h"
#include "game/startup/procedure_client_connect_ready.h"
#include "game/startup/procedure_client_pre_ready.h"
#include "game/startup/procedure_component.h"
#include "game/startup/procedure_game_room.h"
#include "game/startup/procedure_sdk.h"
#include "game/startup/ui_login_window.h"
#include "game/startup/ui_name_window.h"
#include "sdk/launch.h"
#include "sdk/quib_login.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Counts the entries of this process's descriptor folder that lead to sockets, which works on
// Linux alone. The descriptor that the iterator itself opens is a directory and so does not count.
int OpenSockets() {
    return static_cast<int>(std::count_if(fs::directory_iterator("/proc/self/fd"), {},
                                          [](const fs::directory_entry& file) { return file.is_socket(); }));
}

struct LoginTest : GameTest {
    // The launch options outlive the test, so a name set by one test would otherwise be picked up
    // by the next login.
    ~LoginTest() override { LaunchOptions::Get().name.clear(); }

    // Takes no arguments, so At<Procedure> can be handed to RunUntil directly as its condition.
    template <class Procedure>
    static bool At() {
        return GameEntry::procedure->CurrentStateIsTarget<Procedure>();
    }

    // Needs the login window to exist already. Agreement is given before the click, and the frames
    // afterwards let the login and the change of procedure play out.
    void PressLogin() {
        PrivacyWindow::ToggleAgree(true);
        GameEntry::ui->GetWindow(UIWindowId::UILoginWindow).As<UILoginWindow>()->loginButton->onClick.Emit();
        RunFrames(6);
    }

    // Makes no claim about the outcome, because the failing login uses it too; each test checks
    // where it ended up.
    void SignIn() {
        BootToMainMenu();
        RunFrames(3);
        PressLogin();
    }
};

TEST_F(LoginTest, WithNoServerThePlayerSignsInAndHostsWithoutASocket) {
    // Measured before booting, so a socket opened at any point up to the hosted game would show as
    // a difference.
    const int socketsBefore = OpenSockets();
    LaunchOptions::Get().name = " Ann ";
    BootToMainMenu();
    RunSeconds(1);
    EXPECT_TRUE(At<ProcedureSDK>() && ProcedureSDK::isLoginShown);

    PressLogin();
    ASSERT_TRUE(At<ProcedureClientPreReady>());
    // The name given at launch had a space on either side, and both are trimmed.
    EXPECT_EQ(SDKRuntimeData::userNick, "Ann");
    EXPECT_EQ(DataManager::Instance().selfPlayerId, SDKRuntimeData::userId);
    // An exact match: the account file may be read and written by its owner, with no rights for
    // anyone else.
    EXPECT_EQ(fs::status(dataFolder / "account").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Logged(SDKRuntimeData::accessToken), 0);

    // Plants a leftover room, which starting a local game has to clear. Both values are set before
    // the scene changes, since the change is what starts the session.
    RoomManager::Instance().curRoomData = RoomData{.roomUuid = "STALE"};
    DataManager::Instance().onlineMode = OnlineModeEnum::LOCAL;
    EnterScene(GameState::kHubScene);
    ASSERT_TRUE(RunUntil(At<ProcedureGameRoom>, 1));
    EXPECT_TRUE(LobbyManager::Instance()->isHost && NetHost::IsActive());
    EXPECT_FALSE(RoomManager::Instance().curRoomData);
    // The host is active at this point, so an unchanged count shows that local hosting opened no
    // socket.
    EXPECT_EQ(OpenSockets(), socketsBefore);

    EnterScene(GameState::kMainMenuScene);
    EXPECT_TRUE(RunUntil(At<ProcedureClientPreReady>, 1));
    // The message logged on entering the SDK procedure appears once for the whole test, so coming
    // back to the menu did not lead through login again.
    EXPECT_EQ(Logged("进入SDK流程！"), 1);
}

TEST_F(LoginTest, AReturningPlayerIsSignedInAsTheSameUser) {
    // The first line is the user id. File and setting are both in place before the boot, which
    // then reaches the menu without the button being pressed.
    File::Write(dataFolder / "account", "abc123\nsecret\n");
    StoredSettings::SetInt(ProcedureSDK::haveLoginKey, 1);
    BootToMainMenu();
    ASSERT_TRUE(RunUntil(At<ProcedureClientPreReady>, 1));
    EXPECT_EQ(SDKRuntimeData::userId, "abc123");
}

TEST_F(LoginTest, ANewcomerIsAskedForANameThatIsKeptWornAndNotAskedForAgain) {
    SignIn();
    ASSERT_TRUE(GameEntry::ui->GetWindowVisible(UIWindowId::UINameWindow));
    const auto window = GameEntry::ui->GetWindow(UIWindowId::UINameWindow).As<UINameWindow>();
    EXPECT_FALSE(window->cancelButton->SceneObject().ActiveSelf());

    // Spaces and a tab alone count as no name: the window stays open and shows its problem text.
    window->field->SetValue(" \t ");
    window->OnOk();
    EXPECT_TRUE(GameEntry::ui->GetWindowVisible(UIWindowId::UINameWindow));
    EXPECT_TRUE(window->problemText->SceneObject().ActiveSelf());
    // Called directly although the button is hidden, so the refusal has to lie in the handler as
    // well as in the display.
    window->OnCancel();
    EXPECT_TRUE(GameEntry::ui->GetWindowVisible(UIWindowId::UINameWindow)) << "a newcomer may not put it off";

    // Outer spaces go and the three inner ones shrink to one, giving "Ann Lee".
    window->field->SetValue("  Ann   Lee ");
    window->OnOk();
    EXPECT_FALSE(GameEntry::ui->GetWindowVisible(UIWindowId::UINameWindow));
    EXPECT_EQ(SDKRuntimeData::userNick, "Ann Lee");
    EXPECT_EQ(QuibLogin::GetUser()->nick, "Ann Lee");
    EXPECT_TRUE(QuibLogin::HasChosenNick());

    // As the next start finds it: the stored settings are read from the disk again.
    StoredSettings::Unload();
    // Logging out and in again shows that the name and the mark of having chosen it come from
    // storage, not from memory.
    QuibLogin::Logout();
    PressLogin();
    EXPECT_FALSE(GameEntry::ui->GetWindowVisible(UIWindowId::UINameWindow));
    EXPECT_EQ(QuibLogin::GetUser()->nick, "Ann Lee");
}

TEST_F(LoginTest, ANewcomerWithNoNameToBorrowIsOfferedOneInTheGamesLanguage) {
    // Set before signing in, because the offered name is made in the language current at that
    // time. The language is shared by later tests, hence the return to English at the end.
    LocalizationManager::SetCurrentLanguage(std::string(LocalizationManager::kSimplifiedChinese));
    SignIn();
    // Run as the administrator, whose user name the account never borrows; any other user's name is offered as it is.
    if (QuibLogin::GetUser()->nick != QuibLogin::kUnnamed) GTEST_SKIP() << "the system's user name is offered";
    ASSERT_TRUE(GameEntry::ui->GetWindowVisible(UIWindowId::UINameWindow));
    const auto window = GameEntry::ui->GetWindow(UIWindowId::UINameWindow).As<UINameWindow>();
    EXPECT_EQ(window->field->Value(), "玩家");
    window->OnOk();
    EXPECT_EQ(QuibLogin::GetUser()->nick, "玩家") << "what is offered is taken at one press";
    LocalizationManager::SetCurrentLanguage(std::string(LocalizationManager::kEnglish));
}

TEST_F(LoginTest, AFailedLoginSaysSoAndCanBeTriedAgain) {
    // A directory standing where the account file belongs makes the login fail, whatever rights
    // the test runs with.
    fs::create_directory(dataFolder / "account");
    SignIn();
    EXPECT_TRUE(At<ProcedureSDK>() && GameEntry::ui->GetWindowVisible(UIWindowId::UICommonTipWindow));
    EXPECT_EQ(Logged("用户认证失败！"), 1);
    // The default of -1 tells a key that was set to 0 from one that was not written.
    EXPECT_EQ(StoredSettings::GetInt(ProcedureSDK::haveLoginKey, -1), 0);

    // The directory is empty, so this removes it and leaves the path free for the second try.
    fs::remove(dataFolder / "account");
    PressLogin();
    EXPECT_TRUE(At<ProcedureClientPreReady>());
}

TEST_F(LoginTest, AGuestGoesOnWithoutBeingSignedIn) {
    BootToMainMenu();
    RunFrames(3);
    // An empty result stands for a guest: the procedure moves on, isLoggedIn stays false, and a
    // user id is still provided.
    ProcedureSDK::OnLoginSuccess(std::nullopt);
    ASSERT_TRUE(RunUntil(At<ProcedureClientPreReady>, 1));
    EXPECT_FALSE(ProcedureSDK::isLoggedIn);
    EXPECT_EQ(SDKRuntimeData::userId.size(), 36u);
}

TEST_F(LoginTest, ASessionThatCannotStartDoesNotBlockTheNextOne) {
    SignIn();
    // Online mode without a room to join keeps the session waiting in its connecting procedure.
    // Going back to the menu has to end that wait.
    DataManager::Instance().onlineMode = OnlineModeEnum::ONLINE;
    EnterScene(GameState::kHubScene);
    RunSeconds(1);
    ASSERT_TRUE(At<ProcedureClientConnectReady>()) << "there is no room to join";

    EnterScene(GameState::kMainMenuScene);
    EXPECT_TRUE(RunUntil(At<ProcedureClientPreReady>, 1));
}

}  // namespace
}  // namespace tarnwick
