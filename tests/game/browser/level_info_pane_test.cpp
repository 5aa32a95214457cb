/*
 * Checks the pane that describes one level: its share date, play and completion counters, delete
 * or report choice, play button and player-count highlight. The fixture makes an offline terminal
 * and takes the pane from it, and tests feed it either a hand-made entry or a card the terminal
 * laid out. Counters that arrive late go through the terminal, which passes them to the stored
 * levels, the cards and the pane. The selected entry, the menu state and the last chosen player
 * count are statics, so tests set them and put them back.
 */
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/browser/featured_quick_info_pane.h"
#include "game/browser/level_terminal.h"
#include "game/browser/pickable_build_button.h"
#include "game/browser/snapshot_entry.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/services/billboard_manager.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using Pane = FeaturedQuickInfoPane;

// Both dates are plain text in year-month-day form, and the second stands for today. A text that
// is no real date, such as 30 February, is printed as it came instead of being counted.
TEST(LevelInfoLines, TheShareDateCountsDaysAndThePlayCountItsOneOrMany) {
    const std::pair<const char*, const char*> dates[] = {
        {"", "Not shared yet"},
        {"2026-12-29", "Shared today"},
        {"2026-12-30", "Shared today"},  // a clock behind the service's
        {"2026-12-28", "Shared yesterday"},
        {"2026-12-26", "Shared 3 days ago"},
        {"2025-12-31", "Shared 363 days ago"},
        {"2026-02-30", "Shared on 2026-02-30"},
        {"soon", "Shared on soon"},
    };
    for (const auto& [shared, line] : dates) EXPECT_EQ(Pane::PublishedLine(shared, "2026-12-29"), line) << shared;
    // The days are counted on the calendar across the turn of the year: 31 December to 2 January
    // is 2 days.
    EXPECT_EQ(Pane::PublishedLine("2025-12-31", "2026-01-02"), "Shared 2 days ago");
    EXPECT_EQ(Pane::PlayCountLine(0), "Played 0 times");
    EXPECT_EQ(Pane::PlayCountLine(1), "Played 1 time");
    EXPECT_EQ(Pane::PlayCountLine(2), "Played 2 times");
}

/// The terminal, offline, with a shared level of somebody else's selected.
struct LevelInfoPaneTest : HostedTest {
    // The static player count is saved at the end, after the terminal was set up, and the
    // destructor writes that value back.
    LevelInfoPaneTest() {
        BootToEmptyScene();
        terminal = &Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
        terminal->Initialize();
        RunFrames();
        pane = terminal->quickInfoPane.Get();
        saved = Pane::lastLeaderboardNumPlayers;
    }
    // selectedEntry would otherwise still refer to a button of this test's scene when the next
    // test starts.
    ~LevelInfoPaneTest() override {
        Pane::lastLeaderboardNumPlayers = saved;
        PickableBuildButton::selectedEntry = nullptr;
    }
    // Builds an entry without a terminal page: a button with the featured-level job and a
    // SnapshotEntry on the same object, then makes the button the selected one. The scene owns the
    // object, so the returned reference lasts as long as the scene does. A second call moves the
    // selection but leaves the earlier entry in place.
    SnapshotEntry& Select(FeaturedLevelData level) {
        GameObject& object = GameObject::Create("Entry");
        auto& button = object.AddComponent<PickableBuildButton>();
        button.job = BuildButtonJobs::FeaturedLevelSave;
        auto& entry = object.AddComponent<SnapshotEntry>();
        entry.featuredLevelData = level;
        entry.SetInfoInternal(level.code, level.name, false);
        PickableBuildButton::selectedEntry = button;
        return entry;
    }

    LevelTerminal* terminal = nullptr;
    Pane* pane = nullptr;
    int saved = -1;
};

// The level leaves updateTime unset, which is why the pane says "Not shared yet" although it has
// plays and shares.
TEST_F(LevelInfoPaneTest, ASharedLevelShowsItsPlaysCompletionAndShareAndAnOwnListedLevelOffersDelete) {
    SnapshotEntry& entry = Select({.name = "Barn",
                                   .authorId = "bob02",
                                   .code = "K7Q2P",
                                   .playCount = 1,
                                   .completionRate = 0.4f,
                                   .attempts = 0,
                                   .shareCount = 3});
    pane->SetLevelInfo(entry, false);
    EXPECT_EQ(pane->playCountText->text, "Played 1 time");
    // The rate is a fraction, so 0.4 becomes 40%. It comes from the level's data here and not from
    // the tries, which are 0.
    EXPECT_EQ(pane->completedText->text, "Finished by 40%");
    EXPECT_EQ(pane->successesText->text, "") << "no tries, so no finishes to count";
    EXPECT_EQ(pane->shareText->text, "Shares: 3");
    EXPECT_EQ(pane->publishedText->text, "Not shared yet");
    EXPECT_FALSE(pane->ShowsMyLevel());

    // Listed among the player's own, it is deleted, not reported; the next level of another is reported again.
    pane->SetLevelInfo(entry, true);
    // Whether the level counts as the player's own is decided by the second argument alone, since
    // the entry stays the same in all three calls. The third call shows that the earlier answer
    // does not stick.
    EXPECT_TRUE(pane->ShowsMyLevel());
    pane->SetLevelInfo(entry, false);
    EXPECT_FALSE(pane->ShowsMyLevel());
}

// The counters are matched by level code. ShowCounts updates the stored level and its card whether
// or not it is on the pane, but the pane only if it shows that very level.
TEST_F(LevelInfoPaneTest, CountersThatAnswerAfterThePageWasLaidOutReachItsCardsAndThePaneOfTheirLevelOnly) {
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::FeaturedLevelTab;
    terminal->featuredLevelEntries = {{.name = "Barn", .code = "K7Q2P"}, {.name = "Loft", .code = "M9RT3"}};
    // Lays the two levels out on cards first, so that the counters below arrive at cards that
    // already exist.
    terminal->RefreshCurrentPage();
    // Inactive children are searched too, so a card is found even if its object is switched off.
    const auto card = [this](std::size_t slot) {
        return terminal->GetCurrentEntrySlots().at(slot)->GetComponentInChildren<SnapshotEntry>(
            Search::IncludeInactive);
    };
    ASSERT_TRUE(card(0) && card(1));
    pane->SetLevelInfo(*card(0), true);
    EXPECT_EQ(pane->attemptsText->text, "Tries: 0");

    // The pane shows K7Q2P, so the counters of M9RT3 must reach only the second card. All three
    // are 9, a number that would stand out if it leaked into the pane.
    terminal->ShowCounts("M9RT3", {.share = 9, .success = 9, .attempt = 9});
    EXPECT_EQ(pane->attemptsText->text, "Tries: 0") << "another level's counters";
    EXPECT_EQ(card(1)->featuredLevelData.attempts, 9);
    terminal->ShowCounts("K7Q2P", {.share = 2, .success = 1, .attempt = 4});
    EXPECT_EQ(pane->attemptsText->text, "Tries: 4");
    EXPECT_EQ(pane->successesText->text, "Finished: 1");
    // The completion is worked out again from the new counters: 1 finish in 4 tries is 25%. The
    // play count follows the tries as well.
    EXPECT_EQ(pane->completedText->text, "Finished by 25%");
    EXPECT_EQ(pane->playCountText->text, "Played 4 times");
    EXPECT_EQ(pane->shareText->text, "Shares: 2");
    // Chosen again, the card shows what it was told.
    pane->SetLevelInfo(*card(1), false);
    EXPECT_EQ(pane->attemptsText->text, "Tries: 9");
    // The terminal's own list is updated too, not just the card, so laying the page out again
    // would not bring back the old numbers.
    EXPECT_EQ(terminal->featuredLevelEntries[0].attempts, 4);
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::LevelCodesTab;
}

TEST_F(LevelInfoPaneTest, ASharedLevelThatIsNotOutYetOffersNoPlayNow) {
    // The terminal of a tree house that this machine hosts, which shows the pane's keys.
    HostLocally();
    // A second terminal is made after hosting has begun, because the fixture's own was set up
    // while offline.
    auto& owned = Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
    owned.Initialize();
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::FeaturedLevelTab;
    RunFrames();
    // The buttons are gathered by their job and with inactive ones included, since a key that is
    // hidden at first must be watched as well.
    std::vector<Ref<PickableBuildButton>> playNow;
    for (const auto& button : owned.SceneObject().GetComponentsInChildren<PickableBuildButton>(Search::IncludeInactive))
        if (button->job == BuildButtonJobs::FeaturedPlayNowSuggested) playNow.push_back(button);
    ASSERT_FALSE(playNow.empty());
    // Lets two frames pass before looking, as the keys are brought up to date while frames run. A
    // button counts as offered only when it is active in the hierarchy and its text is enabled.
    const auto offered = [&] {
        RunFrames(2);
        return std::any_of(playNow.begin(), playNow.end(), [](const auto& button) {
            return button->SceneObject().ActiveInHierarchy() && button->buttonText && button->buttonText->IsEnabled();
        });
    };
    // The two levels differ in updateTime: one has a date and is out, the other has none and is
    // still waiting.
    owned.ShowQuickLevelInfo(&Select({.name = "Barn", .code = "K7Q2P", .updateTime = "2026-12-01"}));
    EXPECT_TRUE(offered());
    owned.ShowQuickLevelInfo(&Select({.name = "Loft", .code = "M9RT3"}));
    EXPECT_FALSE(offered()) << "waiting for the moderators";
    PickableBuildButton::buildMenuCurrentState = BuildScreenStates::LevelCodesTab;
}

TEST_F(LevelInfoPaneTest, ThePlayerCountButtonsMoveTheHighlightAndTheChoiceLastsTheRun) {
    ASSERT_EQ(pane->numPlayersLabels.size(), 4u);
    // A value of -1 means that no count was chosen yet, and the pane then opens on one player.
    Pane::lastLeaderboardNumPlayers = -1;
    SnapshotEntry& entry = Select({.name = "Barn", .authorId = "bob02", .code = "K7Q2P"});
    pane->SetLevelInfo(entry, false);
    // Collects every highlighted label as a player count, index plus one, so two labels lit at
    // once would show as two numbers.
    const auto highlighted = [&] {
        std::vector<int> on;
        for (std::size_t i = 0; i < pane->numPlayersLabels.size(); ++i) {
            if (pane->numPlayersLabels[i]->color == pane->activeLabelColor) on.push_back(static_cast<int>(i) + 1);
        }
        return on;
    };
    EXPECT_EQ(highlighted(), std::vector{1});
    // Index 2 is the button for three players. The choice is kept in the static, so the next
    // SetLevelInfo starts from 3 and not from 1.
    pane->numPlayersButtons[2]->onClickWithCursor.Emit(nullptr);
    EXPECT_EQ(pane->numPlayersSelected, 3);
    EXPECT_EQ(highlighted(), std::vector{3});
    pane->SetLevelInfo(entry, false);
    EXPECT_EQ(highlighted(), std::vector{3}) << "the next level opens on the count last chosen";
}

}  // namespace
}  // namespace tarnwick
