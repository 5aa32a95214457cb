/*
 * Checks how a level works out its areas and spawn points and how it answers events. The fixture
 * enters the playground and keeps a reference to the level found there; the tests then set the
 * level's fields directly or send it events, and read the outcome back. Markers are plain objects
 * that stand for edges and starts, so the expected positions follow from their coordinates.
 */
#include "game/blocks/level.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/blocks/background_library.h"
#include "game/blocks/goal_block.h"
#include "game/blocks/level_start_switcher.h"
#include "game/core/events/match_events.h"
#include "game/core/events/network_events.h"
#include "game/core/events/piece_events.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

class LevelLayout : public CharacterTest {
public:
    LevelLayout() {
        EnterPlayground();
        level = GameObject::FindFirstOfType<Level>();
    }
    static GameObject& MarkerAt(Vec2 position) {
        GameObject& marker = GameObject::Create("Marker");
        marker.SetPosition(position);
        return marker;
    }
    template <class Message>
    static void Receive(const Message& message) {
        // The message goes straight into the local event system under its own id, so listeners
        // react as to one from the network and no connection is needed.
        GameEventManager::SendEvent(NetworkMessageReceivedEvent({Message::kId}, message));
    }

    Ref<Level> level;
};

TEST_F(LevelLayout, TheBlankLevelGoesByItsMarkersExceptWhileItIsBuilt) {
    const Rect cursorArea = level->GetCursorBounds();
    level->EnablePlacementBounds(false);
    EXPECT_EQ(level->GetCursorBounds(), cursorArea);
    EXPECT_EQ(cursorArea.Size(), Vec2(47, 24));

    level->thisLevelis = LevelName::BLANKLEVEL;
    level->left = level->bottom = MarkerAt({-20, -10});
    level->right = level->top = MarkerAt({20, 12});
    // The markers span 40 by 22 around (0, 1). The camera adds 10 to both dimensions, 50 by 32,
    // the cursor adds 5, 45 by 27, and the total area is the bare 40 * 22 = 880.
    EXPECT_EQ(level->GetCameraBounds(), Rect::FromCenter({0, 1}, {50, 32}));
    EXPECT_EQ(level->GetCursorBounds().Size(), Vec2(45, 27));
    EXPECT_EQ(level->ComputedTotalArea(), 880);

    RoomRules::Instance().gameMode = GameMode::FREEPLAY;
    EXPECT_EQ(level->GetCursorBounds(), cursorArea);
    EXPECT_EQ(level->GetThumbnailBounds().Size(), Vec2(40, 22));
}

TEST_F(LevelLayout, SpawnsLieOnTheStartLineAndLargeOnesStack) {
    level->startPoint = MarkerAt({0, 0});
    level->startPoint2 = MarkerAt({4, 0});
    // Halfway between x 0 and 4 is 2, and a spawn stands 0.43 above the line.
    EXPECT_EQ(level->GetSpawnPosition(0.5f), Vec3(2, 0.43f, 0));
    EXPECT_EQ(level->GetSpawnPosition(3), level->GetLargeCharacterSpawnPosition(1, 5));
    EXPECT_LT(Distance(level->GetLargeCharacterSpawnPosition(4, 5), Vec3(4.1f, 0.43f + 0.66f * 1.3f, 0)), 1e-5f);

    level->largeCharacterSpawns = {MarkerAt({9, 9})};
    // A listed spawn is used as it is, without the 0.43 lift. With two large characters the second
    // has no entry and goes to the line's end at x 4; with three, even the first ignores the list
    // and stands at x 0.
    EXPECT_EQ(level->GetLargeCharacterSpawnPosition(0, 2), Vec3(9, 9, 0));
    EXPECT_EQ(level->GetLargeCharacterSpawnPosition(1, 2).x, 4);
    EXPECT_EQ(level->GetLargeCharacterSpawnPosition(0, 3).x, 0);
}

TEST_F(LevelLayout, KeepsTrackOfGoalBlocksBackgroundAndMusic) {
    auto& goal = Spawn<GoalBlock>();
    goal.id = 42;
    // The same placement is announced twice, yet a single destroy message must leave the list
    // empty.
    for (int i = 0; i < 2; ++i) GameEventManager::SendEvent(PiecePlacedEvent(1, goal));
    EXPECT_EQ(level->GetGoalBlockByID(42), &goal);
    Receive(MsgPieceDestroyed{.blockId = 42});
    EXPECT_THAT(level->goalBlocks, testing::IsEmpty());

    BackgroundLibrary::Instance().backgrounds = {Template(
        "Dusk", [](GameObject& root) { root.AddComponent<CustomBackground>().background = BackgroundType::Sunset; })};
    Receive(MsgSetCustomBackground{BackgroundType::Sunset});
    const auto first = level->currentCustomBackground;
    Receive(MsgSetCustomBackground{BackgroundType::Sunset});
    // Asking for the background already shown must keep the same object; the test for null stops
    // two missing ones from passing as equal.
    EXPECT_TRUE(first && level->currentCustomBackground == first);
    Receive(MsgSetCustomBackground{BackgroundType::None});
    EXPECT_FALSE(level->currentCustomBackground);

    Receive(MsgSetCustomMusic{LevelName::BLANKLEVEL});
    EXPECT_EQ(Audio::GetState("Menus"), "Lobby_Party_Mode");
}

TEST_F(LevelLayout, SeveralStartsTakeTurns) {
    auto& switcher = level->SceneObject().AddComponent<LevelStartSwitcher>();
    for (const float x : {0.0f, 1.0f, 2.0f}) {
        GameObject& area = MarkerAt({x, 0});
        auto& info = area.AddComponent<LevelStartInfo>();
        info.startPoint = area;
        info.indicator = area.AddComponent<LevelStartIndicator>();
        info.indicator->startZoneTextBox = area.AddChild("Label");
        info.indicator->lightAnimator = AddAnimator(area);
        switcher.levelStarts.emplace_back(info);
    }
    RunSteps();
    // The fourth round wraps to the first start. (expected + 2) % 3 is the start before the
    // current one, 2 for 0 and 0 for 1, and its label must be off.
    for (const int expected : {0, 1, 2, 0}) {
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLACE));
        GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
        EXPECT_EQ(level->startPoint->Position().x, expected);
        EXPECT_FALSE(switcher.levelStarts[(expected + 2) % 3]->indicator->startZoneTextBox->ActiveSelf());
    }
}

}  // namespace
}  // namespace tarnwick
