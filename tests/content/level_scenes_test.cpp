#include "sdk/level_scenes.h"

#include "content/animals/character_template.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/blocks/coin.h"
#include "game/blocks/level.h"
#include "game/blocks/level_start_switcher.h"
#include "game/blocks/placeable_metadata.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "sdk/level_limits.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using LevelScenesTest = GameTest;

// The services refuse boards and level files for any scene not listed, so a level the game gains or loses must be
// listed or struck out, or its players lose their boards.
TEST_F(LevelScenesTest, TheListedScenesAreExactlyTheLevelsThatTheGameBuilds) {
    for (const std::string_view scene : kLevelScenes) EXPECT_TRUE(Scenes::Exists(scene)) << scene;
    for (int level = 0; level < levelCount; ++level) {
        const std::string scene = GameState::GetLevelSceneName(static_cast<LevelName>(level));
        EXPECT_EQ(IsLevelScene(scene), Scenes::Exists(scene)) << scene;
    }
    EXPECT_FALSE(IsLevelScene(GameState::kHubScene));
}

float DistanceToBox(Vec2 point, const Rect& box) {
    return Length(Vec2(std::max({0.0f, box.min.x - point.x, point.x - box.max.x}),
                       std::max({0.0f, box.min.y - point.y, point.y - box.max.y})));
}

// The boards refuse what no run can give by limits that the services read from each level's map. The level as the
// game builds it must hold no more coins than those say, start no nearer its goal, and have no teleporter that
// crosses it faster than the pace that they take for the fastest.
TEST_F(LevelScenesTest, NoRunOfALevelAsTheGameBuildsItBeatsTheLimitsOfItsMap) {
    // The largest animal stands this tall, and touches the goal from so far.
    constexpr float kLargestAnimal = 1.4f / 1.3f * 5;
    BootToEmptyScene();
    const Curve& teleporting = GameTuning::Instance().teleporterTimeCurve;
    // The run's clock counts real time, in which the fastest game speed makes everything so much faster.
    const std::vector<float>& gameSpeeds = Modifiers::Instance().gameSpeedValues;
    const float fastestGame = *std::max_element(gameSpeeds.begin(), gameSpeeds.end());
    for (const std::string_view scene : kLevelScenes) {
        SCOPED_TRACE(scene);
        EnterScene(std::string(scene));
        const std::optional<LevelLimits> limits = BuiltInLevelLimits(scene);
        ASSERT_TRUE(limits);
        EXPECT_EQ(static_cast<std::int64_t>(GameObject::FindAllOfType<Coin>().size()), limits->mostCoins);

        const auto levels = GameObject::FindAllOfType<Level>();
        ASSERT_EQ(levels.size(), 1u);
        const Level& level = *levels.front();
        const float fastest = static_cast<float>(limits->fastestMilliseconds) / 1000 * kFastestAnimal;
        if (level.goal) {
            const Rect goal = level.goal->GetComponent<Collider>()->Bounds();
            std::vector<Ref<GameObject>> spots = level.largeCharacterSpawns;
            for (const auto& marker : {level.startPoint, level.startPoint2}) spots.push_back(marker);
            for (const auto& switcher : GameObject::FindAllOfType<LevelStartSwitcher>()) {
                for (const auto& start : switcher->levelStarts)
                    spots.insert(spots.end(), {start->startPoint, start->startPoint2});
            }
            for (const Ref<GameObject>& spot : spots) {
                if (!spot) continue;
                EXPECT_GE(DistanceToBox(spot->Position2D(), goal) - kLargestAnimal, fastest) << spot->Name();
            }
        } else {
            EXPECT_EQ(limits->fastestMilliseconds, kShortestRun);
        }

        // A teleporter may stand anywhere that pieces are placed, and its twin too.
        ASSERT_TRUE(level.cameraBounds);
        const float across = Length(level.cameraBounds->Bounds().Size());
        for (float distance = 0; distance <= across; distance += 0.25f) {
            EXPECT_GE(teleporting.Evaluate(distance) / fastestGame * kFastestAnimal, distance) << distance;
        }
    }
}

// What an animal's own movement is held to, at its most: boosted, with the highest jump and the largest size, at the
// fastest game speed. Whatever carries it (a platform, a cannon, a spring) adds to its speed before that hold.
TEST_F(LevelScenesTest, NoAnimalMovesFasterThanTheFloorsOfTheBoardsAllow) {
    BootToEmptyScene();
    const auto character = Templates::Get(kCharacterTemplate).Prototype().GetComponent<Character>();
    ASSERT_TRUE(character);
    const Modifiers& rules = Modifiers::Instance();
    const auto most = [](const std::vector<float>& values) { return *std::max_element(values.begin(), values.end()); };
    const float across = std::max(character->vMax.x, character->boostVMax.x);
    const float up = std::max({character->vMax.y, character->boostVMax.y,
                               most(rules.jumpSpeedValues) * 1.05f * most(rules.characterSizeSpeedScales)});
    EXPECT_LE(Length(Vec2(across, up)) * most(rules.gameSpeedValues), kFastestAnimal);
}

// A level file names a coin by its block number, which the services count without the game's table.
TEST_F(LevelScenesTest, TheCoinsBlockNumberIsTheOneThatTheServicesCount) {
    BootToEmptyScene();
    const auto coin = Templates::Get("Coin").Prototype().GetComponent<PlaceableMetadata>();
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->blockSerializeIndex, kCoinBlock);
}

}  // namespace
}  // namespace tarnwick
