/*
 * Checks how a room's skills text becomes a match quality and a readable line. The text holds a
 * player count, then a mean and a deviation for each player, and the main user's saved skill joins
 * the calculation.
 */
#include "game/browser/pickable_network_button.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

// Keeps the main user's saved skill and restores it before the base class tears down, since the
// tests overwrite the save itself.
class MatchQualityTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        BootToEmptyScene();
        kept = {Save().skillMean, Save().skillStdDev};
    }
    void TearDown() override {
        Save().skillMean = kept.first;
        Save().skillStdDev = kept.second;
        GameTest::TearDown();
    }
    static SaveFileData& Save() { return StatTracker::Instance().GetSaveFileDataForMainUser(); }

private:
    std::pair<double, double> kept;
};

TEST_F(MatchQualityTest, ARoomsSkillsTextIsReadOrRefusedAsAWhole) {
    Save().skillMean = 25;
    Save().skillStdDev = 25.0 / 3;
    // The main user makes one more player.
    EXPECT_NEAR(PickableNetworkButton::CalcMatchQuality("1,25,8.333333333333334"), 0.447, 0.0005);
    // The count of 2 settles how much is read, so the trailing "extra" is ignored.
    EXPECT_NEAR(PickableNetworkButton::CalcMatchQuality("2,30,2,20,4,extra"), 0.162, 0.0005);
    Save().skillMean = 40;
    Save().skillStdDev = 1;
    EXPECT_LT(PickableNetworkButton::CalcMatchQuality("1,25,8.333333333333334"), 0.3);

    // Every text that names no player gives no quality.
    const std::pair<const char*, const char*> readable[] = {
        {"2,24.6,3,30.4,2", "25 30 "},
        {"1,2.5,1", "2 "},  // halves go to the even neighbour
        {"1,-0.4,1", "0 "},
        {"0", ""},
        {"-3,1,1", ""},
        {"", "fail"},
        {"x,1,1", "fail"},
        {"2,25,8,30", "fail"},
        {"1,25,wide", "fail"},
        {"1,inf,1", "fail"},
    };
    // The readable form rounds the means, 24.6 and 30.4 to "25 30 ". No players and unreadable
    // text differ there, but both give a quality of -1.
    for (const auto& [skills, expected] : readable) {
        EXPECT_EQ(PickableNetworkButton::ReadableSkill(skills), expected) << skills;
        const double quality = PickableNetworkButton::CalcMatchQuality(skills);
        if (std::string(expected).empty() || std::string(expected) == "fail") {
            EXPECT_EQ(quality, -1) << skills;
        } else {
            EXPECT_TRUE(quality > 0 && quality < 1) << skills;
        }
    }
}

}  // namespace
}  // namespace tarnwick
