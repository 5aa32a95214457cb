/*
 * Enters the hub with one or two players and checks the links between the lobby, the hub and the
 * session: cameras, a graceful abort, a departing player and door commands. Effects that spread
 * between objects are read only after some frames have run.
 */
#include "game/hub/hub_fixture.h"

#include "engine/render/camera.h"
#include "game/hub/custom_level_portal.h"
#include "game/hub/level_portal.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {
namespace {

class SessionInTheHub : public HubTest {};

TEST_F(SessionInTheHub, TheLobbyFindsTheCamerasOfTheHubThatRunsTheScene) {
    EnterHub(1);
    ASSERT_TRUE(hub->mainCamera && hub->uiCamera);
    EXPECT_EQ(lobby->GetCurrentZoomCamera(), hub->mainCamera);
    EXPECT_EQ(lobby->GetCurrentUICamera(), hub->uiCamera);

    // Both cameras are looked up through this controller, so without it the lobby gives none
    // instead of failing.
    lobby->currentLevelSelectController = nullptr;
    EXPECT_FALSE(lobby->GetCurrentZoomCamera());
    EXPECT_FALSE(lobby->GetCurrentUICamera());
}

TEST_F(SessionInTheHub, AGracefulAbortLetsTheHubFadeOutToTheMainMenu) {
    EnterHub(1);
    SessionSupervisor::AbortGameInProgressGracefully("Gone");
    RunFrames(1);
    // The hub leaves by itself; an abort at once would have been asked for instead.
    EXPECT_FALSE(SessionSupervisor::Instance().IsStopping());
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == GameState::kMainMenuScene; }));
}

TEST_F(SessionInTheHub, TheHubLetsGoOfALobbyPlayerThatGoes) {
    EnterHub(2);
    Pick(1, Animals::RACCOON);
    const Ref<Character> sheep = Pick(2, Animals::SHEEP);
    const auto farm = PortalTo(LevelName::FARM);
    StandOn(*sheep, *farm);
    ASSERT_EQ(farm->votes.size(), 1u);

    // Destroying the lobby player must withdraw the vote and free the character, or the farm door
    // would go on counting someone who left.
    Destroy(lobby->GetLobbyPlayer(2)->SceneObject());
    RunFrames(5);
    EXPECT_TRUE(farm->votes.empty());
    EXPECT_FALSE(sheep->picked);
}

TEST_F(SessionInTheHub, TheOwnersCommandsReachTheHubsCustomDoors) {
    EnterHub(1);
    ASSERT_FALSE(hub->snapshotPortals.empty());
    const Ref<CustomLevelPortal> door = hub->snapshotPortals[0];
    const bool before = door->populated;
    lobby->GetLobbyPlayer(1)->cmdSetPopulated(0, !before);
    // The index is one past the last door, so the command must change nothing; door 0 keeps the
    // value set just before.
    lobby->GetLobbyPlayer(1)->cmdSetPopulated(static_cast<int>(hub->snapshotPortals.size()), before);
    RunFrames(2);
    EXPECT_EQ(door->populated.Get(), !before);
}

}  // namespace
}  // namespace tarnwick
