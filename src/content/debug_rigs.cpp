/*
 * Sets up a small test scene for developers and the pieces it is made of. RegisterDebugRigs stores
 * the plank and marker builders under their names, and BuildRigsScene later fetches them from
 * there, so the registration has to come first. The scene puts a camera, a floor and a tracked
 * marker below one root, then adds the graph, the wall-jump rig, the network tester and the hue
 * row around them. AddNetworkTester is open to other scenes as well.
 */
#include "content/debug_rigs.h"

#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/character/collision_tag.h"
#include "game/core/debug_switches.h"
#include "game/core/layers.h"
#include "game/debug/snapper.h"
#include "game/debug/sprite_hue_shift_test.h"
#include "game/debug/track_graph.h"
#include "game/debug/walljumptest.h"
#include "game/net/network_tester.h"
#include "game/net/test_lobby_player.h"

namespace tarnwick {
namespace {

constexpr const char* kSceneName = "Rigs";
constexpr const char* kPlankTemplate = "Rigs/Plank";
constexpr const char* kMarkerTemplate = "Rigs/Marker";
// The centre of the view. With a half height of 12.5 it shows heights from -22 to 3, so the
// floor's mark at -21 lies one unit above the lower edge.
constexpr Vec2 kView{13, -9.5f};
constexpr float kHalfHeight = 12.5f;
constexpr float kFloor = -21;

// One plank for the wall-jump rig. The collider has its own size, 5 by 0.75, and does not depend
// on the picture; layer and tag mark the plank as solid ground.
void BuildPlank(GameObject& root) {
    root.SetLayer(layers::kFixed);
    SetCollisionTag(root, Tag::Solid);
    AddSprite(root, "rigs/rigs#RigPlank", {0, 0}, sorting::kDefault);
    root.AddComponent<BoxCollider>(Vec2(5, 0.75f));
}

void BuildMarker(GameObject& root) {
    root.AddComponent<TestLobbyPlayer>();
    root.AddComponent<PositionSmoother>();
    AddSprite(root, "rigs/rigs#Marker", {0, 0}, sorting::kPlayer);
}

/// The card, and the line drawn over it in the same space.
TrackGraph& AddGraph(GameObject& parent, Vec2 position) {
    GameObject& holder = parent.AddChild("graphHolder", position);
    auto& graph = holder.AddComponent<TrackGraph>();
    GameObject& card = holder.AddChild("Card");
    // The card alone is enlarged. Scaling the holder would stretch the line along with it.
    card.SetLocalScale(Vec2{2, 2});
    graph.background = AddSprite(card, "rigs/rigs#GraphCard", {0, 0}, sorting::kBackground1);
    GameObject& line = holder.AddChild("Line", Vec2{0, 0});
    auto& renderer = line.AddComponent<LineRenderer>();
    renderer.sortingLayer = sorting::kUI1;
    graph.lineRenderer = renderer;
    graph.lineWidth = 0.12f;
    graph.lineColor = Color::Hex(0xd9546e);
    graph.scaleY = 0.5f;
    return graph;
}

/// Four markers in a row, each turned further round the colour wheel; the row's place is kept on the half-cell
/// grid by which it was laid out.
void AddHueShiftRow(GameObject& parent, Vec2 position) {
    GameObject& row = parent.AddChild("Hue Shift Test", position);
    auto& test = row.AddComponent<SpriteHueShiftTest>();
    for (int i = 0; i < 4; ++i) {
        // The markers stand 1.5 units apart, from 0 to 4.5, and join the test's list from left to
        // right.
        test.sprites.emplace_back(
            AddSprite(row, "rigs/rigs#Marker", {1.5f * static_cast<float>(i), 0.55f}, sorting::kBackground1, 2));
    }
    row.AddComponent<Snapper>().mult = 2;
}

void BuildRigsScene() {
    GameObject& root = GameObject::Create("Rigs");
    GameObject& eye = root.AddChild("Main Camera");
    eye.SetTag("MainCamera");
    // The view is orthographic, so the -10 sets the eye back from the scene without changing the
    // size of things.
    eye.SetPosition(Vec3(kView.x, kView.y, -10));
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfHeight;
    camera.backgroundColor = Color::Hex(0xbfe3f0);

    GameObject& floor = root.AddChild("Floor", Vec2{kView.x, kFloor - 0.5f});
    floor.SetLayer(layers::kFixed);
    SetCollisionTag(floor, Tag::Solid);
    floor.AddComponent<BoxCollider>(Vec2(40, 1));
    AddSprite(floor, "rigs/rigs#RigPlank", {0, 0}, sorting::kDefault);
    floor.SetLocalScale(Vec2{8, 2});

    // Built from the same template that others can instantiate by name, but placed below this
    // scene's root so that it belongs to the scene.
    GameObject& marker = Instantiate(Templates::Get(kMarkerTemplate), Vec3(4, -14, 0), 0, root);
    marker.SetName("Marker");
    TrackGraph& graph = AddGraph(root, {4, -4});
    // The graph follows what is in this list; without an entry it would have nothing to trace
    // here.
    graph.trackedObjects.push_back(marker);
    graph.offsetY = -2;

    auto& rig = root.AddChild("Wall Jump Rig").AddComponent<WallJumpTest>();
    // The rig receives the template itself, not a plank, and can make as many copies as it needs.
    rig.plankPrefab = Templates::Get(kPlankTemplate);

    AddNetworkTester(root, {22, -6});
    AddHueShiftRow(root, {10, -8});
}

}  // namespace

void AddNetworkTester(GameObject& parent, Vec2 position) {
    GameObject& cube = parent.AddChild("Network Tester", position);
    auto& tester = cube.AddComponent<NetworkTester>();
    // The tester holds on to the cube's sprite, the part of it on which a colour can show.
    tester.mat = AddSprite(cube, "rigs/rigs#TesterCube", {0, 0.55f}, sorting::kBackground1, 2);
}

void RegisterDebugRigs() {
    // Both templates are registered whatever the build, since the check below guards the scene
    // alone.
    Templates::Register(kPlankTemplate, BuildPlank);
    Templates::Register(kMarkerTemplate, BuildMarker);
    // A tool for whoever develops the game, in their builds alone.
    if (DebugSwitches::Instance().debugBuild) Scenes::Register(kSceneName, BuildRigsScene);
}

}  // namespace tarnwick
