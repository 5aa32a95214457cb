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

}  // namespace
}  // namespace tarnwick
