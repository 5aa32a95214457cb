#include "sdk/level_scenes.h"

#include "engine/scene/scenes.h"
#include "game/core/game_state.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using LevelScenesTest = GameTest;

// The services refuse boards and level files for any scene not listed, so a level the game gains or loses must be
// listed or struck out, or its players lose their boards.
TEST_F(LevelScenesTest, TheListedScenesAreExactlyTheLevelsThatTheGameBuilds) {
    for (const std::string_view scene : kLevelScenes) EXPECT_TRUE(Scenes::Exists(scene)) << scene;
    for (int level = 0; level < LevelCount; ++level) {
        const std::string scene = GameState::GetLevelSceneName(static_cast<LevelName>(level));
        EXPECT_EQ(IsLevelScene(scene), Scenes::Exists(scene)) << scene;
    }
    EXPECT_FALSE(IsLevelScene(GameState::kHubScene));
}

}  // namespace
}  // namespace tarnwick
