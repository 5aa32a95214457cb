/*
 * Drives a coloured cube and a marker through a running scene, first with no session and then
 * hosted with one joined device. Input takes two ways in: Press hands an event straight to the
 * tester, while pads and keys go through sdl_events and need played frames before they show. The
 * hosted cases spawn their objects on NetHost first, then check that ownership decides whose input
 * counts and that the device hears of changes.
 */
#include "game/net/network_tester.h"
#include "engine/net/net_host.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_state.h"
#include "game/input/input_event.h"
#include "game/net/test_lobby_player.h"
#include "support/engine_input_fixture.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

using NetworkTesterTest = WithInput<HostedTest>;

// The sprite is kept in mat, which is where the tests read the drawn colour back.
const Template kCube("Test Cube", [](GameObject& root) {
    root.AddComponent<NetworkTester>().mat = AddSprite(root, "rigs/rigs#TesterCube");
});

const Template kMarker("Test Marker", [](GameObject& root) { root.AddComponent<TestLobbyPlayer>(); });

// Bypassing the devices means the tester's field can be checked on the very next line, with no
// frame in between.
void Press(NetworkTester& tester, InputKey key, bool down) {
    InputEvent event(1, key, down, true);
    tester.ReceiveEvent(event);
}

TEST_F(NetworkTesterTest, TheButtonsAndTheStickChooseTheColour) {
    auto& tester = Instantiate<NetworkTester>(kCube);
    const Color yellow{1, 0.92f, 0.016f};
    struct Case {
        bool a, b, x, y;
        float stick;
        Color shown;
    };
    // The first held button in the order a, b, x, y picks the colour, so b with x is red and all
    // four are green. The stick then blends it, towards black below 0 and towards white above:
    // -0.5 on green leaves {0, 0.5, 0}, and 1 turns red fully white.
    for (const auto& [a, b, x, y, stick, shown] : {Case{false, false, false, false, 0, colors::kGrey},
                                                   {true, true, true, true, 0, colors::kGreen},
                                                   {false, true, true, false, 0, colors::kRed},
                                                   {false, false, true, true, 0, colors::kBlue},
                                                   {false, false, false, true, 0, yellow},
                                                   {true, false, false, false, -0.5f, Color{0, 0.5f, 0}},
                                                   {false, true, false, false, 1, colors::kWhite},
                                                   {false, false, false, false, -1, colors::kBlack}}) {
        tester.a = a, tester.b = b, tester.x = x, tester.y = y, tester.syncFloat = stick;
        RunFrames();
        const Color drawn = tester.mat->color;
        EXPECT_NEAR(drawn.r, shown.r, 1e-4f);
        EXPECT_NEAR(drawn.g, shown.g, 1e-4f);
        EXPECT_NEAR(drawn.b, shown.b, 1e-4f);
    }
    // Outside a session the cube is this machine's own, and its buttons count; a pad's stick shades it.
    Press(tester, InputKey::Inventory, true);
    EXPECT_TRUE(tester.y);
    GameState::Instance();
    Play(3);
    sdl_events::AttachPad(1);
    Play(2);
    sdl_events::TiltPad(1, "leftx", -0.6f);
    Play(3);
    EXPECT_NEAR(tester.syncFloat, -0.6f, 0.05f);
    sdl_events::TiltPad(1, "leftx", 0);
    Play(3);
    // A released stick has to give exactly 0, since any remainder would keep shading the cube.
    EXPECT_EQ(tester.syncFloat, 0);
    sdl_events::DetachPad(1);
}

TEST_F(NetworkTesterTest, OnlyTheMachineThatDrivesTheCubeSetsItAndEveryMachineSeesIt) {
    HostOnline();
    const auto device = JoinDevice();
    auto& tester = Instantiate<NetworkTester>(kCube);
    NetHost::Spawn(tester.SceneObject());
    RunFrames(2);
    // Discards what the device heard while the cube was spawned, so the later check looks at the
    // button changes.
    device->Take();

    // Nobody owns it: the host's own players drive it, and the client hears each change.
    Press(tester, InputKey::Accept, true);
    Press(tester, InputKey::Jump, true);
    RunFrames(2);
    EXPECT_TRUE(tester.a);
    EXPECT_EQ(tester.mat->color, colors::kGreen);
    EXPECT_THAT(device->Take(protocol::kStateChange), testing::Contains(Encode(tester.NetID(), 0, 1, true)));

    // Handed to the client, the host's buttons no longer count, and the client's do.
    NetHost::SetOwner(tester.SceneObject(), device->connection);
    // The release is ignored, so a keeps the true it got while nobody owned the cube.
    Press(tester, InputKey::Accept, false);
    EXPECT_TRUE(tester.a);
    device->Call("NetworkTester:Cmd:CmdSetA", tester.NetID(), false);
    device->Call("NetworkTester:Cmd:CmdSetX", tester.NetID(), true);
    device->Call("NetworkTester:Cmd:CmdSetSyncFloat", tester.NetID(), 0.25f);
    device->Settle();
    RunFrames(2);
    EXPECT_FALSE(tester.a);
    EXPECT_TRUE(tester.x);
    // With a cleared, x decides on blue, and 0.25 takes it a quarter of the way to white.
    EXPECT_EQ(tester.mat->color, Lerp(colors::kBlue, colors::kWhite, 0.25f));
}

TEST_F(NetworkTesterTest, TheMarkerMovesWithTheArrowsOnlyOnItsOwnersMachine) {
    HostOnline();
    const auto device = JoinDevice();
    GameObject& mine = Instantiate(kMarker, Vec3{0, 0, 0});
    GameObject& theirs = Instantiate(kMarker, Vec3{5, 0, 0});
    mine.SetName("Marker");
    theirs.SetName("Marker");
    NetHost::Spawn(mine);
    // Passing the connection makes the device the owner; the marker spawned without one stays with
    // the host.
    NetHost::Spawn(theirs, device->connection);
    Play(2);
    EXPECT_EQ(mine.Name(), "Marker_Owner");
    EXPECT_EQ(theirs.Name(), "Marker");

    // Both keys are held together, and each axis still covers the full 5 units: the diagonal is
    // not shortened.
    sdl_events::Key("Right", true);
    sdl_events::Key("Up", true);
    Play(30);
    sdl_events::Key("Right", false);
    sdl_events::Key("Up", false);
    Play(1);
    // Half a second at 10 units a second, give or take a frame.
    EXPECT_NEAR(mine.Position().x, 5, 0.2f);
    EXPECT_NEAR(mine.Position().y, 5, 0.2f);
    EXPECT_EQ(theirs.Position2D(), Vec2(5, 0));
}

}  // namespace
}  // namespace tarnwick
