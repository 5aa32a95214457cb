/*
 * Checks when the main menu and the tablet's streaming page offer their links, and which address
 * each one opens. A test writes an address under a "links." setting, runs a frame so that the menu
 * can show or hide its keys, and then emits the key's click signal directly. The opener installed
 * by the fixture records the address in `opened` instead of starting a browser. Settings, tuning
 * values and the opener are global, so each fixture resets them in TearDown.
 */
#include "sdk/outside_links.h"
#include "engine/input/desktop.h"
#include "engine/net/http.h"
#include "game/frame/game_tuning.h"
#include "game/frame/version.h"
#include "game/hub/main_menu_control.h"
#include "game/hub/pickable_main_menu_button.h"
#include "game/party/twitch_chat_controller.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "game/tablet/tablet_twitch_options_screen.h"
#include "sdk/launch.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

/// The main menu's ways out of the game: the book's news line, the tablet's update key and the row of the maker's
/// pages, with every link opened caught here.
class OutsideLinksTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        // Settings are emptied and the opener replaced before the boot, so the menu is built
        // without addresses left from elsewhere and cannot open a real page.
        SettingsFile::Clear();
        Desktop::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        BootToMainMenu();
        home = GameObject::FindFirstOfType<TabletMainMenuHome>(Search::IncludeInactive);
        // The menu's lines share one type, so the news line is told apart by its job. Inactive
        // ones are searched too, since it need not be showing at boot.
        for (const auto& line : GameObject::FindAllOfType<PickableMainMenuButton>(Search::IncludeInactive)) {
            if (line->job == PickableMainMenuButton::MenuButtonJobs::SpecialMessage) news = line;
        }
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use both references without checking them again.
        ASSERT_TRUE(home && news);
    }
    void TearDown() override {
        GameTuning& tuning = GameTuning::Instance();
        tuning.debugOutsideEditor = wasDebugOutsideEditor;
        // The opener holds a pointer to this fixture, so it must be taken out before the fixture
        // is destroyed.
        Desktop::SetUrlOpener({});
        SettingsFile::Clear();
        GameTest::TearDown();
    }

    /// A development build calls itself a version that the texts do not know, so a newer one seems to be out.
    static void PretendOutdated() { GameTuning::Instance().debugOutsideEditor = true; }
    // The frame has to run first: a change of settings or tuning reaches the key only when the
    // menu updates.
    bool UpdateKeyShown() {
        RunFrames(1);
        return home->pleaseUpdateButton->SceneObject().ActiveSelf();
    }
    void PressNews() {
        // Marked visible by hand, so the press does not depend on whether the menu is showing the
        // line at that moment.
        news->visible = true;
        news->OnAccept(nullptr);
    }

    Ref<TabletMainMenuHome> home;
    Ref<PickableMainMenuButton> news;
    std::vector<std::string> opened;
    // Read while the fixture is constructed, before a test can call PretendOutdated, so TearDown
    // restores the value from before the test.
    bool wasDebugOutsideEditor = GameTuning::Instance().debugOutsideEditor;
};

TEST_F(OutsideLinksTest, TheUpdateKeyAndTheNewsLineLeadToOneAddressThatTheSettingsMayName) {
    // Up to date, the key stays away whatever the settings say.
    SettingsFile::SetText("links.update", "https://get.example/tarnwick");
    EXPECT_FALSE(UpdateKeyShown());

    // Outdated, but with no address from the texts or the settings, nothing is offered and nothing opens.
    PretendOutdated();
    // Removes the address set above, which leaves the translated text as the only source of one.
    SettingsFile::Clear();
    EXPECT_EQ(outside_links::UpdateAddress(), Translate("New Version Available URL"));
    ASSERT_EQ(outside_links::UpdateAddress(), "") << "the English texts name no address of their own";
    EXPECT_FALSE(UpdateKeyShown());
    PressNews();
    EXPECT_TRUE(opened.empty());

    SettingsFile::SetText("links.update", "https://get.example/tarnwick");
    ASSERT_TRUE(UpdateKeyShown());
    home->pleaseUpdateButton->onClick.Emit(nullptr);
    PressNews();
    // One entry comes from the key and one from the news line, which shows that both read the same
    // setting.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://get.example/tarnwick", "https://get.example/tarnwick"}));
}

TEST_F(OutsideLinksTest, EachPageKeyShowsOnlyWhileItsPageIsSetAndTheFormsGetTheVersion) {
    struct Row {
        const char* setting;
        // A pointer to member lets one table cover all six keys. It is applied to the object
        // behind `home` at the moment of use.
        Ref<TabletButton> TabletMainMenuHome::*key;
        bool takesVersion;
    };
    const Row rows[] = {
        {"links.forum", &TabletMainMenuHome::forumKey, false},
        {"links.socialPage", &TabletMainMenuHome::socialKey, false},
        {"links.chatInvite", &TabletMainMenuHome::chatKey, false},
        {"links.shop", &TabletMainMenuHome::shopKey, false},
        {"links.feedbackForm", &TabletMainMenuHome::feedbackKey, true},
        {"links.bugReportForm", &TabletMainMenuHome::bugReportKey, true},
    };
    RunFrames(1);
    // SetUp cleared the settings, so at this point no row has a page and each key must be hidden.
    for (const Row& row : rows) EXPECT_FALSE(((*home).*row.key)->SceneObject().ActiveSelf()) << row.setting;

    // Escaped as the menu must do it, because the version ends up in the query part of an address.
    const std::string version = Http::Escape(VersionNumber());
    for (const Row& row : rows) {
        // Each address ends in "?v=", whether or not its row takes the version. The forum's must
        // therefore open unchanged, still ending in "?v=", while the feedback form's must have the
        // escaped version added at the end.
        const std::string page = std::string("https://pages.example/") + row.setting + "?v=";
        SettingsFile::SetText(row.setting, page);
        RunFrames(1);
        const Ref<TabletButton> key = (*home).*row.key;
        ASSERT_TRUE(key->SceneObject().ActiveSelf()) << row.setting;
        // Drops the links of earlier rows, so that the comparison sees only what this key opened.
        opened.clear();
        key->onClick.Emit(nullptr);
        EXPECT_EQ(opened, std::vector<std::string>{row.takesVersion ? page + version : page}) << row.setting;
    }
}

/// The tablet's streaming page, in a main menu whose settings may name the page that explains the voting.
class StreamingRowsTest : public GameTest {
public:
    void TearDown() override {
        GameTuning::Instance().enableTwitchVoting = wasVoting;
        GameTuning::Instance().twitchChannelName.clear();
        Desktop::SetUrlOpener({});
        SettingsFile::Clear();
        GameTest::TearDown();
    }

    // Starts the menu with `page` as the address of the voting page, or with none when it is
    // empty, and turns the tablet to the streaming page. The setting is written before the boot,
    // so it is known while the menu is built. Returns the pane that holds the settings, or null
    // when the page has no toggler, which is why callers assert on the result before using it.
    Ref<GameObject> Boot(const std::string& page) {
        SettingsFile::Clear();
        if (!page.empty()) SettingsFile::SetText("links.partyBoxVoting", page);
        Desktop::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        BootToMainMenu();
        toggler = GameObject::FindFirstOfType<TwitchSettingsVisibilityToggler>(Search::IncludeInactive);
        if (!toggler) return nullptr;
        // As the play prompt opens the tablet, and the sidebar turns to the page.
        GameObject::FindFirstOfType<MainMenuControl>()->OnTabletButtonClick(true);
        RunSeconds(2);
        const auto tablet = GameObject::FindFirstOfType<Tablet>(Search::IncludeInactive);
        tablet->GotoScreen(*toggler->GetComponentInParent<TabletTwitchOptionsScreen>(Search::IncludeInactive));
        RunSeconds(1);
        return toggler->settingsPane;
    }
    /// Which of the rows that need voting show: "x" for each that does.
    std::string VotingRows() {
        // The frame lets the toggler react to a tuning value that the test has just changed.
        RunFrames(1);
        std::string shown;
        for (const auto& row : toggler->settingsToHideIfVotingOff) shown += row->ActiveSelf() ? 'x' : '.';
        return shown;
    }

    Ref<TwitchSettingsVisibilityToggler> toggler;
    std::vector<std::string> opened;
    bool wasVoting = GameTuning::Instance().enableTwitchVoting;
};

TEST_F(StreamingRowsTest, TheChannelAndChatRowsShowOnlyWhileVotingIsOnAndTheHostHasThem) {
    const Ref<GameObject> settings = Boot("");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->FindChild("Page")) << "no page, no row for it";
    // Makes sure that the page is really open, so the row checks below are made on a live toggler.
    ASSERT_TRUE(toggler->SceneObject().ActiveInHierarchy());
    GameTuning::Instance().enableTwitchVoting = false;
    EXPECT_EQ(VotingRows(), "...");
    GameTuning::Instance().enableTwitchVoting = true;
    EXPECT_EQ(VotingRows(), "xxx");
    EXPECT_TRUE(settings->ActiveSelf() && !toggler->hostOnlyPane->ActiveSelf()) << "this machine hosts its own menu";
}

TEST_F(StreamingRowsTest, ThePageThatExplainsTheVotingHasARowThatOpensIt) {
    const Ref<GameObject> settings = Boot("https://help.example/voting");
    ASSERT_TRUE(settings);
    const Ref<GameObject> row = settings->FindChild("Page");
    ASSERT_TRUE(row);
    row->GetComponentInChildren<TabletButton>(Search::IncludeInactive)->onClick.Emit(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://help.example/voting"});
}

TEST_F(StreamingRowsTest, TheCheckMarkShowsHowTheChatStandsWithTheChannel) {
    ASSERT_TRUE(Boot(""));
    const auto& screen = *toggler->GetComponentInParent<TabletTwitchOptionsScreen>(Search::IncludeInactive);
    ASSERT_TRUE(TwitchChatController::Instance());
    using enum TabletTwitchOptionsScreen::CheckMarkState;
    GameTuning& tuning = GameTuning::Instance();
    tuning.enableTwitchVoting = true;
    // The two names differ only in the space. With it the state becomes Failure; without it the
    // chat gets as far as Connecting.
    tuning.twitchChannelName = "My Stream";
    RunFrames(2);
    EXPECT_EQ(screen.checkMarkState, Failure) << "a name the chat cannot carry";
    tuning.twitchChannelName = "MyStream";
    RunFrames(2);
    EXPECT_EQ(screen.checkMarkState, Connecting) << "no chat server answers here";
}

}  // namespace
}  // namespace tarnwick
