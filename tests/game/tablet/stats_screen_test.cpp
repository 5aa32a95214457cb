#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/ui_rect.h"
#include "game/core/level_name.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_stat_data.h"
#include "game/tablet/tablet_stats_screen.h"
#include "game/tablet/tablet_subdialog_controller.h"
#include "game/tablet/tablet_text_label.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

class StatsPages : public GameTest {
protected:
    void SetUp() override {
        BootToEmptyScene();
        tablet = Instantiate<Tablet>(Templates::Get("MainMenuTablet"));
        RunFrames(2);
        screen = tablet->GetComponentInChildren<TabletStatsScreen>(Search::IncludeInactive);
        tablet->GotoScreen(*screen);
        RunSeconds(1);
    }

    SaveFileData& Save() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

    std::string Figure(const std::string& term) const {
        for (const auto& figure : screen->figures) {
            if (figure.value->SceneObject().Parent()->Name() == term) return figure.value->GetText();
        }
        return "absent";
    }

    std::vector<std::string> ShownLevelRows() const {
        std::vector<std::string> names;
        for (const auto& row : screen->levelStats.rows) {
            if (row->SceneObject().ActiveSelf()) names.push_back(row->dataName->GetText());
        }
        return names;
    }

    Ref<Tablet> tablet;
    Ref<TabletStatsScreen> screen;
};

TEST_F(StatsPages, LockedLevelsHideTheirRowsButKeepTheirTimeInTheTotal) {
    auto& unlocked = Save().Stat<StatBoolArray>("LevelsUnlocked");
    unlocked.SetAll(false);
    unlocked.Set(static_cast<int>(LevelName::FARM), true);
    auto& times = Save().Stat<StatFloatArray>("TotalLevelTime");
    times.Set(static_cast<int>(LevelName::FARM), 3600);
    times.Set(static_cast<int>(LevelName::ROOFTOPS), 125);
    Save().Stat<StatCount>("GamesPlayed").count = 4;
    Save().Stat<StatCount>("PartyModeGamesPlayed").count = 3;
    screen->UpdateStats();

    EXPECT_EQ(ShownLevelRows(), std::vector<std::string>{"Clover Farm"});
    EXPECT_EQ(screen->levelStats.rows.front()->dataSlots2->GetText(), "1 h");
    EXPECT_EQ(Figure("Tablet/Stat/LevelTime"), "1 h 2 min");
    EXPECT_EQ(Figure("Tablet/Stat/PartyShare"), "75.0%");
    EXPECT_EQ(Figure("Tablet/Stat/CreativeShare"), "0.0%");
    EXPECT_FLOAT_EQ(screen->levelStats.contentAuto->content->Height(),
                    screen->levelStats.contentAuto->holderHeightAndSpacing);

    unlocked.Set(static_cast<int>(LevelName::ROOFTOPS), true);
    screen->UpdateStats();
    EXPECT_EQ(ShownLevelRows(), (std::vector<std::string>{"Clover Farm", "Chimney Tops"}));
    EXPECT_FLOAT_EQ(screen->levelStats.contentAuto->content->Height(),
                    2 * screen->levelStats.contentAuto->holderHeightAndSpacing);
}

TEST_F(StatsPages, ALevelOpenFromTheStartShowsOnceItHasBeenPlayed) {
    auto& unlocked = Save().Stat<StatBoolArray>("LevelsUnlocked");
    unlocked.SetAll(false);
    unlocked.Set(static_cast<int>(LevelName::FARM), true);
    screen->UpdateStats();
    EXPECT_EQ(ShownLevelRows(), std::vector<std::string>{"Clover Farm"});

    Save().Stat<StatCountArray>("LevelsPlayed").Set(static_cast<int>(LevelName::CRUMBLINGBRIDGE), 2);
    screen->UpdateStats();
    EXPECT_EQ(ShownLevelRows(), (std::vector<std::string>{"Clover Farm", "Tumbledown Bridge"}));
    EXPECT_EQ(screen->levelStats.rows[static_cast<int>(LevelName::CRUMBLINGBRIDGE)]->dataSlots1->GetText(), "2");
}

TEST_F(StatsPages, TimesReadAsHoursAndMinutesInTheCurrentLanguage) {
    // A match of seven seconds counts, and seven minutes never read as a clock's seconds.
    for (const auto& [seconds, english, chinese] : {std::tuple{0.0f, "0 min", "0 分钟"},
                                                    {7.0f, "under 1 min", "不到 1 分钟"},
                                                    {420.0f, "7 min", "7 分钟"},
                                                    {3600.0f, "1 h", "1 小时"},
                                                    {3725.0f, "1 h 2 min", "1 小时 2 分钟"},
                                                    {360000.0f, "100 h", "100 小时"}}) {
        LocalizationManager::SetCurrentLanguage(std::string(LocalizationManager::kEnglish));
        EXPECT_EQ(TabletStatsScreen::SecondsToHoursAndMinutes(seconds), english);
        LocalizationManager::SetCurrentLanguage(std::string(LocalizationManager::kSimplifiedChinese));
        EXPECT_EQ(TabletStatsScreen::SecondsToHoursAndMinutes(seconds), chinese);
    }
    LocalizationManager::SetCurrentLanguage(std::string(LocalizationManager::kEnglish));
}

TEST_F(StatsPages, ResettingClearsTheCountsAndRotatingBackNeverReentersTheReset) {
    Save().Stat<StatCount>("Jumps").count = 7;
    Save().Stat<StatCount>("WallJumps").count = 2;
    screen->UpdateStats();
    EXPECT_EQ(Figure("Tablet/Stat/Jumps"), "9");

    screen->OnClickLevelStats();
    RunSeconds(0.5);
    EXPECT_TRUE(screen->OnPressBack(nullptr));
    RunSeconds(0.5);
    screen->OnClickResetStats();
    RunSeconds(0.5);
    screen->OnClickConfirmResetStats();
    RunSeconds(0.5);
    EXPECT_EQ(Figure("Tablet/Stat/Jumps"), "0");
    EXPECT_EQ(Figure("Tablet/Stat/PartyShare"), "0%") << "no games played";
    EXPECT_TRUE(screen->subdialogController->IsOnMainSubdialog());

    EXPECT_TRUE(screen->OnRotateRight(nullptr));
    RunSeconds(0.5);
    EXPECT_EQ(screen->subdialogController->currentSubdialog, screen->levelStats.dialog);
}

}  // namespace
}  // namespace tarnwick
