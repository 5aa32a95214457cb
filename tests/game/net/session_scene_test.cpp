#include "game/hub/hub_fixture.h"

#include "engine/render/camera.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {
namespace {

class SessionInTheHub : public HubTest {};

TEST_F(SessionInTheHub, TheLobbyFindsTheCamerasOfTheHubThatRunsTheScene) {
    EnterHub(1);
    ASSERT_TRUE(hub->MainCamera && hub->UICamera);
    EXPECT_EQ(lobby->GetCurrentZoomCamera(), hub->MainCamera);
    EXPECT_EQ(lobby->GetCurrentUICamera(), hub->UICamera);

    lobby->CurrentLevelSelectController = nullptr;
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

}  // namespace
}  // namespace tarnwick
