/*
 * Opens the game's windows through the UI component and answers them by mouse or pad, then checks
 * which buttons show, which callbacks run and how the notices fade. Callbacks made by Note add a
 * letter to `noted`, so one string records both which answers ran and in what order. A window is
 * made on its first opening and reused later, so several tests open the same one twice to see that
 * nothing of the first use remains. Sixty steps of Play make up one second of window time.
 */
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/notices.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_extension.h"
#include "game/input/device_controller.h"
#include "game/net/user_message_manager.h"
#include "game/startup/procedure_sdk.h"
#include "game/startup/ui_common_tip_window.h"
#include "game/startup/ui_login_window.h"
#include "screens_fixture.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

using enum UIWindowId;

struct Windows : WithScreens<GameTest> {
    UIComponent& Boot() {
        BootToEmptyScene();
        Play(2);
        return *GameEntry::ui;
    }
    // The callback keeps a pointer to the fixture, so it must not be run after the test has ended.
    std::function<void()> Note(char letter) {
        return [this, letter] { noted += letter; };
    }
    static float AlphaOf(std::string_view path) { return GameObject::Find(path)->GetComponent<CanvasGroup>()->alpha; }

    // Boots the game while the members are being initialised, so `ui` is ready before a test body
    // starts. `noted` is declared after it and does not exist yet at that point, so Boot must not
    // touch it.
    UIComponent& ui = Boot();
    std::string noted;
};

// Writes down each call that the UI component makes, with the text passed along. It takes the id
// of the room list, so the template registered under that name builds this window instead.
struct CountingWindow : UIWindowBase {
    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override { return UIWindowId::UIRoomListWindow; }
    void OnInit(const std::any& data) override { calls += "init" + RecordOf<std::string>(data); }
    void OnOpen(const std::any& data) override { calls += " open" + RecordOf<std::string>(data); }
    void OnClose() override { calls += " close"; }

    std::string calls;
};

TEST_F(Windows, AWindowIsMadeOnceAndKeptWhenItsGroupCloses) {
    Templates::Register("UI/UIRoomListWindow", [](GameObject& root) { root.AddComponent<CountingWindow>(); });
    // Closing a window that was never opened must do nothing, and above all must not create it.
    ui.CloseWindow(UIRoomListWindow);
    EXPECT_FALSE(ui.HasWindow(UIRoomListWindow));

    ui.OpenWindow(UIRoomListWindow, std::string("A"));
    ui.OpenWindow(UIRoomListWindow, std::string("B"));
    ui.OpenWindow(UIRoomListWindow, 7);
    UIExtension::OpenWaiting(ui);
    ui.CloseWindowGroup(UIGroupId::Second);
    // Init runs once, with the data of the first opening. The second opening adds "openB", and the
    // third passes a number, which gives no text and leaves a bare "open". Closing the group adds
    // "close" but keeps the window, so its record can still be read.
    EXPECT_EQ(ui.GetWindow(UIRoomListWindow).As<CountingWindow>()->calls, "initA openA openB open close");
    EXPECT_FALSE(ui.GetWindowVisible(UIRoomListWindow));
    EXPECT_TRUE(ui.GetWindowVisible(UIWaitingWindow));
}

TEST_F(Windows, AConfirmationAlwaysOffersAWayOut) {
    // With no action given, No is still offered. Asking for Yes alone is obeyed only when there is
    // a Yes action; in the last case No appears instead, so the player is never left without a
    // button.
    const std::pair<UICommonConfirmData, std::string_view> cases[] = {
        {{}, "No"},
        {{.yesAction = Note('y')}, "Yes"},
        {{.yesAction = Note('y'), .noAction = Note('n')}, "YesNo"},
        {{.yesAction = Note('y'), .noAction = Note('n'), .onlyShowYes = true}, "Yes"},
        {{.noAction = Note('n'), .onlyShowYes = true}, "No"},
    };
    for (const auto& [data, buttons] : cases) {
        ui.OpenWindow(UICommonConfirmWindow, data);
        EXPECT_EQ(std::string(Shows("Buttons/Yes") ? "Yes" : "") + (Shows("Buttons/No") ? "No" : ""), buttons);
    }
}

TEST_F(Windows, AnAnswerRunsOnceAboveTheSpinnerAndMayAskAgain) {
    UIExtension::OpenConfirmWindow(ui, "First", [&] {
        // The answer opens the same window again from inside its own callback. The first question
        // must finish closing without taking the second one with it.
        UIExtension::OpenConfirmWindow(ui, "Windows/Waiting", Note('y'), Note('n'));
        noted += '1';
    });
    UIExtension::OpenWaiting(ui);
    // With ray casts off the click must be ignored, which the empty `noted` confirms.
    ui.SetRayCastEnable(false);
    Click("Buttons/Yes");
    EXPECT_EQ(noted, "");

    ui.SetRayCastEnable(true);
    Click("Buttons/Yes");
    EXPECT_EQ(TextAt("Body/Content").text, "One moment…");
    Click("Buttons/No");
    // "1" comes from the first answer and "n" from the second. A callback that ran twice, or was
    // left over from the first question, would add further letters.
    EXPECT_EQ(noted, "1n");
    EXPECT_FALSE(ui.GetWindowVisible(UICommonConfirmWindow));
    // Three clicks were made but only two sounded, as the ignored one makes no sound.
    EXPECT_EQ(Audio::TimesPosted("UI_Click"), 2);
    EXPECT_THAT(Audio::EventsWithoutSound(), testing::IsEmpty());
}

TEST_F(Windows, APadAnswersAQuestionThatAsksAgainAndBackAnswersNo) {
    auto& pad = Spawn<DeviceController>("Pad");
    Play(1);
    // Press and release follow each other with no step between them, so the release may meet a
    // question that the press has just opened. It must not answer that one as well.
    const auto press = [&](InputKey key) {
        pad.Notify({1, key, true, true});
        pad.Notify({1, key, false, true});
    };
    UIExtension::OpenConfirmWindow(ui, "First", [&] {
        UIExtension::OpenConfirmWindow(ui, "Windows/Waiting", Note('y'), Note('n'));
        noted += '1';
    });
    EXPECT_TRUE(Shows("Buttons/Yes/Selection") && !Shows("Buttons/No/Selection"));
    press(InputKey::Accept);
    EXPECT_EQ(noted, "1");

    // Asked again, it starts on Yes again.
    press(InputKey::OrthoLeft);
    EXPECT_TRUE(Shows("Buttons/No/Selection") && !Shows("Buttons/Yes/Selection"));
    press(InputKey::OrthoRight);
    // The selection is back on Yes by now, so the "n" shows that Back means No whatever is
    // selected.
    press(InputKey::Back);
    EXPECT_EQ(noted, "1n");
    EXPECT_FALSE(ui.GetWindowVisible(UICommonConfirmWindow));
}

TEST_F(Windows, ATipFadesAndANewOneStartsAfresh) {
    ui.OpenWindow(UICommonTipWindow, UICommonTipWindowData{.text = "Short", .tipTime = 2});
    EXPECT_EQ(TextAt("Tip").color, colors::kWhite);
    // Half of the two seconds have passed, and the text tip is half faded.
    Play(60);
    EXPECT_NEAR(AlphaOf("UICommonTipWindow"), 0.5, 0.02);

    ui.OpenWindow(UICommonTipWindow, UICommonTipWindowData{.isImageOnly = true, .tipTime = 2});
    // The time starts again at the second opening. An image tip does not fade gradually: it is
    // still full after 115 steps and gone after 125, on either side of the 120 that make two
    // seconds.
    Play(115);
    EXPECT_EQ(AlphaOf("UICommonTipWindow"), 1);
    EXPECT_FALSE(Shows("Tip"));
    Play(10);
    EXPECT_EQ(AlphaOf("UICommonTipWindow"), 0);
    // A tip that has run out is only transparent; the UI component still counts it as open.
    EXPECT_TRUE(ui.GetWindowVisible(UICommonTipWindow));

    ui.OpenWindow(UICommonWindow, UICommonWindowData{"Advice", colors::kBlue, false});
    EXPECT_EQ(TextAt("Advice").color, colors::kBlue);
    EXPECT_FALSE(GameObject::Find("Advice")->GetComponent<Image>()->IsEnabled());
}

TEST_F(Windows, SigningInNeedsConsentAndLeadsToTheStartButton) {
    SettingsFile::SetText("links.studio", "https://example.org");
    ui.OpenWindow(UILoginWindow, UILoginWindowData{Note('i'), Note('o')});
    // The full name is needed because `using enum` above makes the bare name mean the window's id.
    auto& window = *ui.GetWindow(UILoginWindow).As<tarnwick::UILoginWindow>();
    Click("Buttons/Agree");
    // Agreeing to the notice has already ticked the box, so this click clears it and the login
    // that follows is refused.
    Click("AgreeBox");
    Click("Buttons/Login");
    EXPECT_EQ(noted, "");
    EXPECT_EQ(TextAt("Center").text, "Please read the privacy notice and tick the box first");

    Click("AgreeBox");
    Click("Buttons/Login");
    window.RefreshButton(true);
    Click("Buttons/Logout");
    EXPECT_EQ(noted, "io");
    EXPECT_TRUE(Shows("Buttons/Login") && !Shows("Buttons/Start"));

    // Set by hand in place of a real sign-in; the refresh then offers Start instead of Login.
    ProcedureSDK::isLoggedIn = true;
    window.RefreshButton(false);
    Play();
    // Only the studio's address was set, so the community link stays hidden.
    EXPECT_TRUE(Shows("Links/Studio") && !Shows("Links/Community"));
    EXPECT_TRUE(ProcedureSDK::isLoginShown);
    Click("Buttons/Start");
    EXPECT_FALSE(window.Visible() || ProcedureSDK::isLoginShown);
    EXPECT_THAT(LocalizationManager::MissingTerms(), testing::IsEmpty());
}

TEST_F(Windows, DecliningThePrivacyNoticeQuitsAndAnAcceptedOneIsNotShownAgain) {
    ui.OpenWindow(UILoginWindow);
    Click("Buttons/Decline");
    EXPECT_TRUE(Engine::QuitRequested());
    // The fallback of -1 tells a stored refusal, which is 0, from a value that was never written.
    EXPECT_EQ(StoredSettings::GetInt("PrivacyWindow", -1), 0);

    StoredSettings::SetInt("PrivacyWindow", 1);
    StoredSettings::SetInt("PrivacyAgree", 1);
    // Made straight from the template, because the UI component would hand back the window it
    // already keeps.
    GameObject& nextRun = Instantiate(Templates::Get("UI/UILoginWindow"));
    EXPECT_FALSE(nextRun.FindChild("Privacy")->ActiveSelf());
    EXPECT_TRUE(nextRun.FindChild("Panel/AgreeBox/Box/Icon")->ActiveSelf());
}

TEST_F(Windows, NoticesKeepTheLongerTimeAndOnlyTiedOnesEndWithTheScene) {
    using enum Notices::Priority;
    UserMessageManager& notices = *UserMessageManager::Instance();
    notices.UserMessage("Long", 5, Lo, false);
    notices.UserMessage("Tied", 5, Hi, true);
    Play(60);
    // Takes over the text of "Long" but not its shorter time. At four seconds "Short" still shows,
    // though its own 1.5 seconds ended long before, and it goes only once the first five seconds
    // are over.
    notices.UserMessage("Short", 1.5f, Lo, false);
    notices.UserMessage("");
    Play(180);
    EXPECT_EQ(TextAt("RightCorner").text, "Short");
    EXPECT_EQ(Logged("Empty UserMessage detected!"), 1);
    EXPECT_EQ(AlphaOf("Center"), 1);

    // The next scene brings a second manager of its own, and the first must remain the only one.
    Scenes::Register("Next", [] { Instantiate(Templates::Get("UserMessageManager")); });
    Scenes::Load("Next");
    Play();
    // Five seconds have not passed yet, so the tied notice in the centre ends because of the scene
    // change, while the untied one in the corner carries on.
    EXPECT_EQ(AlphaOf("Center"), 0);
    EXPECT_EQ(AlphaOf("RightCorner"), 1);
    Play(130);
    EXPECT_EQ(AlphaOf("RightCorner"), 0);
    EXPECT_THAT(GameObject::FindAllOfType<UserMessageManager>(), testing::ElementsAre(&notices));

    // The rest of the game shows its notices through the one display.
    Notices::Show("Through the display", 2, Hi, false);
    Play(60);
    EXPECT_EQ(TextAt("Center").text, "Through the display");
    EXPECT_NEAR(AlphaOf("Center"), 1, 1e-3);  // faded in
}

}  // namespace
}  // namespace tarnwick
