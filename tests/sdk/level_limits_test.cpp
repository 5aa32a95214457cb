#include "sdk/level_limits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tarnwick {
namespace {

/// A map of 48-pixel tiles with the objects given, as JSON lines of a layer.
std::string Map(const std::string& objects, const std::string& layerOffset = "") {
    return R"({"tilewidth": 48, "tileheight": 48, "layers": [{"type": "objectgroup")" + layerOffset +
           R"(, "objects": [)" + objects + "]}]}";
}

std::string Object(const char* kind, int x, int y, int width = 0, int height = 0) {
    return R"({"type": ")" + std::string(kind) + R"(", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(, "width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) + "}";
}

TEST(LevelLimitsTest, AMapsFloorIsItsNearestStartsStraightWayToTheGoalAtTheFastestPace) {
    // 30 tiles from the start's right edge to the goal, less the reach, at the fastest pace.
    static_assert(kGoalReach == 9 && kFastestAnimal == 200);
    const std::int64_t farApart = 105;
    const struct {
        const char* name;
        std::string map;
        LevelLimits limits;
    } cases[] = {
        {"a start and a goal", Map(Object("Start", 0, 480, 96, 96) + "," + Object("Goal", 1536, 480)), {farApart, 0}},
        {"the nearer of two starts",
         Map(Object("Start", 0, 480, 96, 96) + "," + Object("Start", 600, 480, 96, 96) + "," +
             Object("Goal", 1536, 480)),
         {42, 0}},
        {"a large animal's spot nearer than the start",
         Map(Object("Start", 0, 480, 96, 96) + "," + Object("LargeSpawn", 1104, 480) + "," + Object("Goal", 1536, 480)),
         {kShortestRun, 0}},
        {"a layer's offset moves its objects alike",
         Map(Object("Start", 0, 480, 96, 96) + "," + Object("Goal", 1536, 480), R"(, "offsetx": 500)"),
         {farApart, 0}},
        {"coins of the map's own",
         Map(Object("Start", 0, 0, 96, 96) + "," + Object("Goal", 96, 0) + "," + Object("IdolAndBoulder", 200, 0) +
             "," + Object("Coin", 300, 0)),
         {kShortestRun, 2}},
        // The blank level's start and goal are pieces that its player places anywhere.
        {"no start or no goal", Map(Object("Goal", 1536, 480)), {kShortestRun, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const LevelLimits read = MapLevelLimits(each.map);
        EXPECT_EQ(read.fastestMilliseconds, each.limits.fastestMilliseconds);
        EXPECT_EQ(read.mostCoins, each.limits.mostCoins);
    }
    EXPECT_THROW(MapLevelLimits("no map"), std::runtime_error);
    EXPECT_THROW(MapLevelLimits(R"({"tilewidth": 0, "tileheight": 48, "layers": []})"), std::runtime_error);
    EXPECT_THROW(MapLevelLimits(R"({"tilewidth": 48, "tileheight": 48, "layers": [{"objects": [{}]}]})"),
                 std::runtime_error);
}

TEST(LevelLimitsTest, ASharedLevelHasItsScenesFloorAndTheCoinsOfItsPieces) {
    const std::optional<LevelLimits> farm = BuiltInLevelLimits("Farm");
    ASSERT_TRUE(farm);
    EXPECT_GT(farm->fastestMilliseconds, kShortestRun);
    const auto level = [](const char* scene, const std::string& blocks) {
        return std::string(R"(<?xml version="1.0"?><scene levelSceneName=")") + scene + R"(" saveFormatVersion="1">)" +
               blocks + "</scene>";
    };
    const std::string coin = R"(<block sceneID="1" blockID=")" + std::to_string(kCoinBlock) + R"(" pX="3" pY="4"/>)";
    const std::string crate = R"(<block sceneID="2" blockID="0" pX="5" pY="4"/>)";

    const std::optional<LevelLimits> coins = SharedLevelLimits(level("Farm", coin + crate + coin + coin));
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->fastestMilliseconds, farm->fastestMilliseconds);
    EXPECT_EQ(coins->mostCoins, farm->mostCoins + 3);
    EXPECT_EQ(SharedLevelLimits(level("Farm", crate))->mostCoins, farm->mostCoins);
    EXPECT_EQ(SharedLevelLimits(level("BlankLevel", coin))->fastestMilliseconds, kShortestRun);

    for (const std::string& none : {level("Nowhere", coin), level("", coin), std::string("<scene"),
                                    std::string(R"(<level levelSceneName="Farm"/>)"), std::string("\x89PNG")}) {
        EXPECT_FALSE(SharedLevelLimits(none)) << none;
    }
    EXPECT_FALSE(BuiltInLevelLimits("Nowhere"));
    EXPECT_FALSE(BuiltInLevelLimits("../levels/Farm"));
}

TEST(LevelLimitsTest, EitherOfTwoLimitsAllowsWhatOneOfThemAllows) {
    const LevelLimits near{100, 2}, far{900, 5};
    const LevelLimits either = near.Or(far);
    EXPECT_EQ(either.fastestMilliseconds, 100);
    EXPECT_EQ(either.mostCoins, 5);
    EXPECT_TRUE(either.Allows(100, 5));
    EXPECT_FALSE(either.Allows(99, 0));
    EXPECT_FALSE(either.Allows(5000, 6));
}

}  // namespace
}  // namespace tarnwick
