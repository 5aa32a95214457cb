/*
 * Checks the controls for playing online: the cleaning of lobby codes and ports, the ban tip, the
 * indicator on the play key and the buttons of the network menu. The text functions are static and
 * run without a scene, while the other tests boot an empty one and build their parts by hand. The
 * buttons keep their results in static members and in the SessionStart and GameTuning singletons.
 * Tests therefore set the starting values that matter before they press, and the region test
 * empties the shared list again when it is done.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/pickable_network_button.h"
#include "game/core/session_start.h"
#include "game/frame/game_tuning.h"
#include "game/services/available_region.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_main_menu_online_indicator.h"
#include "game/tablet/tablet_styled_object.h"
#include "game/tablet/tablet_text_label.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

TEST(OnlineSheet, ALobbyCodeIsItsLettersAndDigitsInUpperCaseAndWholeOrNothing) {
    // Only ASCII letters and digits count, and exactly five must be left: " ab-c d7 " gives ABCD7,
    // while "x7k-q2 w" leaves six and gives nothing. The two bytes of the accented letter are
    // dropped, so the five after it make a code. That literal is split because a hex escape would
    // otherwise swallow the "abcde" that follows, those letters being hex digits as well.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"kk7zz", "KK7ZZ"},
        {" ab-c d7 ", "ABCD7"},
        {"x7k-q2 w", std::nullopt},
        {"abcd", std::nullopt},
        {"abcdef", std::nullopt},
        {"", std::nullopt},
        {"\xc3\xa9"
         "abcde",
         "ABCDE"},
    };
    for (const auto& [typed, code] : cases) EXPECT_EQ(PickableNetworkButton::CleanCode(typed), code) << typed;
}

TEST(OnlineSheet, APortThatIsNoNumberFallsBack) {
    EXPECT_EQ(PickableNetworkButton::ParsePort("9998"), 9998);
    // The whole text must be a number: "99x" falls back to 17778 and is not read as 99.
    for (const char* typed : {"", "port", "99x"}) EXPECT_EQ(PickableNetworkButton::ParsePort(typed), 17778) << typed;
}

TEST(OnlineIndicator, TheBanTipCountsDaysAndHoursAndItsLastHourStillCounts) {
    // Days are the hours divided by 24 and the rest stays as hours: 49 = 2 * 24 + 1 gives 2 d, 1
    // h. Only a total of zero is raised to one hour, so 24 still reads 1 d, 0 h.
    const std::pair<int, std::string> cases[] = {
        {0, "Banned for 0 d, 1 h"},  {1, "Banned for 0 d, 1 h"},   {23, "Banned for 0 d, 23 h"},
        {24, "Banned for 1 d, 0 h"}, {36, "Banned for 1 d, 12 h"}, {49, "Banned for 2 d, 1 h"},
    };
    for (const auto& [hours, text] : cases) EXPECT_EQ(TabletMainMenuOnlineIndicator::BanTimeText(hours), text) << hours;
}

/// The indicator on a key of its own, with the parts that it shows.
class OnlineIndicatorTest : public GameTest {
public:
    // The scene is booted before any object is made, and the indicator gets all its parts before
    // the first frame runs, so its updates find them in place. The two frames at the end let it
    // settle into its plain state, which the tests take as their start.
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();
        GameObject& page = GameObject::Create("Page");
        indicator = page.AddComponent<TabletMainMenuOnlineIndicator>();
        GameObject& key = page.AddChild("Key");
        indicator->playOnlineButton = key.AddComponent<TabletButton>();
        indicator->playOnlineDisableGroup = key.AddComponent<TabletDisableGroup>();
        indicator->playOnlineSpinner = AddImage(key, "Spinner", {});
        GameObject& tip = page.AddChild("Tip");
        indicator->banMessageCanvasGroup = tip.AddComponent<CanvasGroup>();
        GameObject& words = AddRect(tip, "Words");
        indicator->banTextContainer = UiRect::Of(words);
        // Each label is an object of its own under the container, so that the tests can see one
        // shown while another is hidden.
        const auto label = [&](const char* name) {
            GameObject& line = AddRect(words, name);
            line.AddComponent<Text>();
            return Ref<TabletTextLabel>(line.AddComponent<TabletTextLabel>());
        };
        indicator->banTipText = label("TimeLeft");
        indicator->banTipPermanentText = label("Permanent");
        indicator->banReasonText = label("Reason");
        indicator->banTipSpinner = AddImage(tip, "TipSpinner", {});
        RunFrames(2);
    }

    // This spinner is hidden by deactivating its object, unlike the tip's spinner, which the ban
    // test checks by whether the image is enabled.
    bool Spinning() const { return indicator->playOnlineSpinner->SceneObject().ActiveSelf(); }
    bool Greyed() const { return indicator->playOnlineDisableGroup->disabled; }

    Ref<TabletMainMenuOnlineIndicator> indicator;
};

TEST_F(OnlineIndicatorTest, AForcedStateHoldsUntilItIsResetAndThenTheKeyIsPlainAgain) {
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(Greyed());
    indicator->ForceSetOnlineButtonState(true, false);
    // Several frames run so that the indicator's own updates get the chance to undo the forced
    // state, which they must not do.
    RunFrames(3);
    EXPECT_TRUE(Spinning());
    EXPECT_TRUE(Greyed());
    // Resetting only lifts the force; the frame after it puts the key back to what the indicator
    // works out for itself.
    indicator->ResetForcedSet();
    RunFrames();
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(Greyed());
}

TEST_F(OnlineIndicatorTest, APressRunsItsChecksInOrderAndAnswersWithoutABackEnd) {
    // Each callback adds its name to one list, so the comparison covers the order as well as the
    // answers. No frame runs before the checks, so the calls must be made before the function
    // returns.
    std::vector<std::string> calls;
    TabletMainMenuOnlineIndicator::EnsureMainUserOnlinePermissionsValid(
        [&](bool answer) { calls.push_back(answer ? "response true" : "response false"); },
        [&] { calls.push_back("before"); },
        [&](bool answer) { calls.push_back(answer ? "after true" : "after false"); }, *indicator, true);
    // With no back end named there is nothing to wait for.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after true", "response true"}));

    calls.clear();
    // With false as the last argument, the response callback is not called at all. A caller that
    // must tidy up in both cases has to do it in the "after" callback, which is called either way.
    TabletMainMenuOnlineIndicator::EnsureMainUserOnlinePermissionsValid(
        [&](bool) { calls.push_back("response"); }, [&] { calls.push_back("before"); },
        [&](bool answer) { calls.push_back(answer ? "after true" : "after false"); }, *indicator, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after false"}));
}

TEST_F(OnlineIndicatorTest, AShownBanSaysHowLongOrThatItHasNoEndAndTheTipStaysClearWhileNobodyHovers) {
    // 49 hours is a ban with an end, so the label with the time left is shown and the permanent
    // one is hidden.
    indicator->ShowBan(49, "spam");
    EXPECT_TRUE(indicator->banTipText->SceneObject().ActiveSelf());
    EXPECT_FALSE(indicator->banTipPermanentText->SceneObject().ActiveSelf());
    EXPECT_FALSE(indicator->banTipSpinner->IsEnabled());
    RunFrames();
    // Showing a ban fills in the tip but does not reveal it: with no pointer over the key the
    // group stays fully transparent.
    EXPECT_EQ(indicator->banMessageCanvasGroup->alpha, 0);

    // Negative hours mean a ban without an end, and the two labels change places.
    indicator->ShowBan(-1, "cheating");
    EXPECT_FALSE(indicator->banTipText->SceneObject().ActiveSelf());
    EXPECT_TRUE(indicator->banTipPermanentText->SceneObject().ActiveSelf());
}

class OnlineSheetTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();
        // The menu's state is static and outlives a test, so each one starts again from the main
        // network menu.
        PickableNetworkButton::BackToMainNetworkMenu();
    }

    // Makes a button that is visible on every page, so a test need not open the page that it
    // belongs to. The job is set before the frame runs and decides what OnAccept does.
    PickableNetworkButton& Button(PickableNetworkButton::NetworkButtonJobs job) {
        auto& button = GameObject::Create("Button").AddComponent<PickableNetworkButton>();
        button.job = job;
        button.networkPage = PickableNetworkButton::NetworkPageStates::AlwaysOn;
        button.visible = true;
        RunFrames();
        return button;
    }
};

TEST_F(OnlineSheetTest, RefreshRestsForThreeSecondsAndThePagesNeverGoBelowTheFirst) {
    using Jobs = PickableNetworkButton::NetworkButtonJobs;
    PickableNetworkButton& refresh = Button(Jobs::RefreshSearch);
    refresh.OnAccept(nullptr);
    EXPECT_TRUE(refresh.deactivatedInBook);
    // Probes both sides of the three seconds: at 2.9 the button still rests, and at 2.9 + 0.2 =
    // 3.1 it is free again.
    RunSeconds(2.9);
    EXPECT_TRUE(refresh.deactivatedInBook);
    RunSeconds(0.2);
    EXPECT_FALSE(refresh.deactivatedInBook);

    // The first page is 0, and going back from it must not give -1.
    Button(Jobs::Prev).OnAccept(nullptr);
    EXPECT_EQ(PickableNetworkButton::currentResultPage, 0);
    // With no rooms listed there is no page to go on to.
    Button(Jobs::Next).OnAccept(nullptr);
    EXPECT_EQ(PickableNetworkButton::currentResultPage, 0);
}

TEST_F(OnlineSheetTest, TheRegionSelectorsStepThroughTheRegionsAndTheTagsGoRound) {
    using Jobs = PickableNetworkButton::NetworkButtonJobs;
    SessionStart& start = SessionStart::Instance();
    GameTuning& tuning = GameTuning::Instance();
    // -1 stands for all regions, while 0 and up are places in the region list.
    tuning.regionFilterIndex = -1;
    PickableNetworkButton& filter = Button(Jobs::RegionFilterButton);
    PickableNetworkButton& region = Button(Jobs::RegionCycle);
    // Without a region store there are no regions: the filter stays on all of them, and none is selected.
    filter.OnAccept(nullptr);
    region.OnAccept(nullptr);
    EXPECT_EQ(tuning.regionFilterIndex, -1);
    EXPECT_EQ(start.selectedRegion, nullptr);

    // Taken by reference, so the assignment below changes the very list that the buttons read.
    auto& regions = RelayConstants::AvailableRegions();
    regions = {std::make_shared<AvailableRegion>(), std::make_shared<AvailableRegion>()};
    std::vector<int> filters;
    for (int press = 0; press < 3; ++press) {
        filter.OnAccept(nullptr);
        filters.push_back(tuning.regionFilterIndex);
    }
    // The filter has one step more than there are regions: from -1 it goes to 0, then 1, then back
    // to -1 for all of them.
    EXPECT_EQ(filters, (std::vector{0, 1, -1}));
    std::vector<std::shared_ptr<AvailableRegion>> selected;
    for (int press = 0; press < 3; ++press) {
        region.OnAccept(nullptr);
        selected.push_back(start.selectedRegion);
    }
    // The selector has no such empty step: from none it goes to the first region, the second, and
    // straight back to the first.
    EXPECT_EQ(selected, (std::vector{regions[0], regions[1], regions[0]}));
    // The list and the selection outlive this test, so both are emptied for the tests that follow.
    regions.clear();
    start.selectedRegion.reset();

    // The starting tag is fixed so that the fourth press shows the way round, ending on Fun again.
    start.lobbyTag = LobbyTags::Fun;
    PickableNetworkButton& tag = Button(Jobs::LobbyTagCycle);
    std::vector<LobbyTags> seen;
    for (int press = 0; press < 4; ++press) {
        tag.OnAccept(nullptr);
        seen.push_back(start.lobbyTag);
    }
    EXPECT_EQ(seen,
              (std::vector{LobbyTags::Competitive, LobbyTags::Beginner, LobbyTags::CustomLevels, LobbyTags::Fun}));
}

}  // namespace
}  // namespace tarnwick
