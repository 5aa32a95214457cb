#include "game/frame/game_entry.h"
#include "game/startup/cloud_host_heart_beat_component.h"
#include "game/startup/cloud_server_component.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

class HeartbeatTest : public HostedTest {
public:
    /// A host that has been given its room, with nobody in it yet.
    void StartAllocatedHost() {
        HostOnline();
        GameEntry::cloudServer->Ready();
        GameEntry::cloudServer->allocated = true;
        GameEntry::cloudHostHeart->HostServerCheckHeartBeat();
        RunFrames(120);
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }
    static bool ShutDown() { return GameEntry::cloudServer->IsShutDown(); }
};

TEST_F(HeartbeatTest, TheHostWaitsForItsFirstPlayerAndEndsAbout15sAfterTheLastLeaves) {
    StartAllocatedHost();
    RunSeconds(20);
    EXPECT_FALSE(ShutDown()) << "nobody has come yet";

    auto player = JoinDevice();
    RunSeconds(2);
    player.reset();
    RunSeconds(10);
    // Coming back within the wait starts it again.
    player = JoinDevice();
    RunSeconds(2);
    player.reset();
    RunSeconds(14);
    EXPECT_FALSE(ShutDown());
    RunSeconds(2);
    EXPECT_TRUE(ShutDown());
}

}  // namespace
}  // namespace tarnwick
