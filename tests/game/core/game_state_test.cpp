/*
 * Checks the shared game state: sort orders and piece counts, the cyclic lists of modes and lobby
 * tags, the mapping between levels and scenes, the controllers of returning pads, and the
 * on-screen log. Pads arrive as events, so Play has to run before the controller list shows them.
 */
#include "game/core/game_state.h"
#include "engine/input/pad.h"
#include "engine/text/localization.h"
#include "game/debug/on_screen_log.h"
#include "game/input/device_controller.h"
#include "game/input/pad_controllers.h"
#include "support/engine_input_fixture.h"
#include "support/game_fixture.h"
#include "support/sample_blocks.h"

namespace tarnwick {
namespace {

using GameStateTest = WithInput<GameTest>;

TEST_F(GameStateTest, SortOrdersWrapAndCountsBelongToKnownPieces) {
    GameState& state = GameState::Instance();
    // Plank stands in both lists, which logs the error once. Stranger stands in neither, so its
    // count remains 0.
    UseBlocks({SampleBlock("Plank")}, {SampleBlock("Variant"), SampleBlock("Plank")});
    for (const char* name : {"Variant", "Variant", "Stranger"}) state.IncrementPieceCount(name);
    EXPECT_EQ(state.GetPieceCount("Variant"), 2);
    EXPECT_EQ(state.GetPieceCount("Stranger"), 0);
    EXPECT_EQ(Logged("ERROR! Plank is already in GameState.pieceCount"), 1);

    // Reading gives the stored number plus 100 and wraps to 0 at 13000. Numbers outside the range
    // act as if 0 had been stored, so both 13000 and -30000 yield 100.
    for (const auto& [stored, next] :
         {std::pair{12800, 12900}, {12900, 0}, {13000, 100}, {-29999, -29899}, {-30000, 100}}) {
        state.SetCurrentSortOrderNumber(stored);
        EXPECT_EQ(state.CurrentSortOrderNumber(), next) << stored;
    }
}

TEST_F(GameStateTest, ListsWrapAndEveryLevelHasItsName) {
    // The two directions do not mirror each other here: FREEPLAY leads on to PARTY, but going back
    // from PARTY gives CREATIVE.
    EXPECT_EQ(GameState::PreviousMode(GameMode::PARTY), GameMode::CREATIVE);
    EXPECT_EQ(GameState::NextMode(GameMode::FREEPLAY), GameMode::PARTY);
    EXPECT_EQ(GameState::NextLobbyTag(LobbyTags::Fun), LobbyTags::Beginner);
    EXPECT_EQ(GameState::PreviousLobbyTag(LobbyTags::Fun), LobbyTags::Competitive);

    EXPECT_EQ(GameState::GetLevelSceneName(LevelName::METRO), "Metro");
    EXPECT_EQ(GameState::GetLevelSceneName(LevelName::PROTOTYPE6), "Prototype6");
    EXPECT_EQ(GameState::GetLevelSceneName(LevelName::RANDOM), GameState::kHubScene);
    for (const LevelName level :
         {LevelName::FARM, LevelName::PYRAMID, LevelName::METRO, LevelName::PROTOTYPE1, LevelName::PROTOTYPE6}) {
        EXPECT_EQ(GameState::GetLevelFromSceneName(GameState::GetLevelSceneName(level)), level);
    }
    // FARM is the answer for a scene that belongs to no level, so RANDOM, which maps to the hub,
    // cannot make the round trip above.
    EXPECT_EQ(GameState::GetLevelFromSceneName(GameState::kHubScene), LevelName::FARM);
    EXPECT_EQ(GameState::GetLevelFromSceneName("Prototype7"), LevelName::FARM);
    EXPECT_EQ(GameState::GetLevelMusString(static_cast<LevelName>(-1)), "MUS_Level_Rooftop");
    for (int level = 0; level < levelCount; ++level) {
        EXPECT_TRUE(LocalizationManager::HasTerm(GameState::GetLevelLocalizationTerm(static_cast<LevelName>(level))))
            << level;
    }
}

TEST_F(GameStateTest, APadThatComesBackTakesTheControllerThatLostIt) {
    sdl_events::AttachPad(1);
    Play();
    GameState& state = GameState::Instance();
    sdl_events::AttachPad(2);
    Play();
    ASSERT_EQ(state.controllers.size(), 2u);

    sdl_events::DetachPad(1);
    Play();
    sdl_events::AttachPad(1);
    Play();
    // The front pad is the one that never left and already has a controller, so attaching it again
    // must not add a third.
    PadControllers::Attach(state, *Pad::All().front());
    ASSERT_EQ(state.controllers.size(), 2u);
    // The returning pad is the newest in Pad::All(), yet it takes over the first controller, the
    // one that had lost its device.
    EXPECT_EQ(state.controllers[0].As<DeviceController>()->GetInputDevice(), Pad::All().back());
}

TEST_F(GameStateTest, TheOnScreenLogShowsAWindowOfNetworkLines) {
    OnScreenLog& log = *GameState::Instance().onScreenLog;
    for (const char* line : {"[Net] a", "[Net] b", "other", "[Net] c", "[Net] d"}) Log::Info(line);
    OnScreenLog::numberOfTextRows = 1;
    // A distance of 1 skips the newest network line, d, and "other" is not a network line at all.
    // That leaves b and c in view, with the older one higher up and fainter.
    log.distanceFromPresent = 1;
    log.DrawDebug();

    ASSERT_EQ(log.Labels().size(), 2u);
    EXPECT_EQ(log.Labels()[0].text, "[Net] b");
    EXPECT_EQ(log.Labels()[1].text, "[Net] c");
    EXPECT_GT(log.Labels()[0].position.y, log.Labels()[1].position.y);
    EXPECT_LT(log.Labels()[0].color.a, log.Labels()[1].color.a);
}

}  // namespace
}  // namespace tarnwick
