/*
 * Puts the debugging components into a running scene with real characters and sprites, then checks
 * what they draw, record or do to a character. The graph and wall-jump tests set public fields on
 * a component, advance the physics in fixed steps and read the fields back. Where one test tries
 * several setups on the same character, it destroys the graph or rig at the end of each pass, so
 * that two never act at once. The snapping cases need no scene, since they call a static function
 * on plain rectangles.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/debug/snapper.h"
#include "game/debug/sprite_hue_shift_test.h"
#include "game/debug/track_graph.h"
#include "game/debug/walljumptest.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

using DebugRigs = CharacterTest;

/// A graph whose card is 4 by 2 units, around (1, 1) of its holder.
TrackGraph& AddGraph(TrackGraph::TrackValue value) {
    GameObject& holder = GameObject::Create("graphHolder");
    auto& graph = holder.AddComponent<TrackGraph>();
    GameObject& card = holder.AddChild("Card", Vec2{1, 1});
    graph.background = AddSprite(card, "rigs/rigs#GraphCard");
    // Dividing the wanted size by the sprite's own size gives 4 by 2 units whatever the artwork
    // measures. Centred on (1, 1), the card then runs from -1 to 3 across and from 0 to 2 up, and
    // the tests' expected points rest on these edges.
    const Vec2 drawn = graph.background->sprite.Size();
    card.SetLocalScale(Vec2{4 / drawn.x, 2 / drawn.y});
    graph.lineRenderer = holder.AddChild("Line").AddComponent<LineRenderer>();
    graph.trackedValueType = value;
    return graph;
}

TEST_F(DebugRigs, AStillCharacterDrawsAFlatLineThatTheCardClamps) {
    AddFloor();
    Character& raccoon = AddPlayer({1.5f, 0});
    // A second character stands in the scene so that the graph has to choose by whoIs rather than
    // take whichever it finds.
    AddPlayer({-3, 0});
    const float x = raccoon.SceneObject().Position().x;
    // Each row gives a scale, an offset and the height the line should have. With x at 1.5 the
    // first gives 1.5 * 0.1 + 0.5 = 0.65, the second 6.5, cut to 2, and the third -6.5, cut to 0.
    for (const auto& [scale, offset, expected] : {std::tuple{0.1f, 0.5f, x * 0.1f + 0.5f},  // on the card
                                                  {1.0f, 5.0f, 2.0f},                       // above: the top edge
                                                  {-1.0f, -5.0f, 0.0f}}) {                  // below: the bottom edge
        TrackGraph& graph = AddGraph(TrackGraph::TrackValue::XAxis);
        graph.whoIs = Animals::RACCOON;
        graph.scaleY = scale;
        graph.offsetY = offset;
        // Running five steps more than there are points fills the whole line with samples of the
        // resting position.
        RunSteps(graph.graphPoints + 5);
        ASSERT_EQ(graph.character.Get(), &raccoon);
        const auto& points = graph.lineRenderer->positions;
        ASSERT_EQ(points.size(), 100u);
        for (const Vec3& point : points) EXPECT_NEAR(point.y, expected, 1e-3f) << scale;
        EXPECT_NEAR(points.front().x, -1, 1e-3f);
        // The 100 points lie 4 / 100 = 0.04 apart from the left edge, so the last is at -1 + 99 *
        // 0.04 = 2.96, one gap short of the right edge at 3.
        EXPECT_NEAR(points.back().x, 1 + 2 * 0.98f, 1e-3f);
        // The sum holds 99 samples but is divided by 100, so a character at 1.5 averages 1.485.
        EXPECT_NEAR(graph.average, x * 99 / 100, 1e-3f) << "the newest sample is not in the average";
        Destroy(graph.SceneObject());
        RunFrames(1);
    }
}

TEST_F(DebugRigs, TheGraphFollowsSpeedAndInputAndHidesWhenOff) {
    AddFloor();
    Character& raccoon = AddPlayer({0, 0});
    TrackGraph& graph = AddGraph(TrackGraph::TrackValue::XSpeed);
    graph.whoIs = Animals::RACCOON;
    graph.scaleY = 10;
    Press(raccoon, InputKey::Right);
    RunSteps(40);
    // Running right reads as a fall in this quantity: it is the last position less the new one.
    EXPECT_LT(graph.data.back(), -0.05f);
    // The middle of the card is at y = 1, so a negative speed has to draw below it.
    EXPECT_LT(graph.lineRenderer->positions.back().y, 1);

    graph.trackedValueType = TrackGraph::TrackValue::LeftRight;
    // The right key is still held from before, so one step is enough to record an input of 1.
    RunSteps(1);
    EXPECT_FLOAT_EQ(graph.data.back(), 1);
    graph.trackedValueType = TrackGraph::TrackValue::Off;
    const float before = graph.data.back();
    RunSteps(3);
    EXPECT_FALSE(graph.lineRenderer->IsEnabled());
    EXPECT_EQ(graph.data.back(), before);
}

TEST_F(DebugRigs, TheWallJumpRigRunsItsPhasesIntoTheWall) {
    AddFloor();
    Character& raccoon = AddPlayer({0, 0});
    const Template plank("Test Plank", [](GameObject& root) { root.AddChild("Board"); });
    // Both types share one character, so the second pass also depends on the first having let go
    // of its inputs.
    for (const auto type : {WallJumpTest::TestType::WallSnag, WallJumpTest::TestType::DiagonalSnag}) {
        auto& rig = GameObject::Create("Rig").AddComponent<WallJumpTest>();
        rig.testType = type;
        rig.plankPrefab = plank;
        rig.character = raccoon;
        rig.continuousCollision = true;
        rig.startPos = {2, 3, 0};
        // The first step only lays out the planks and passes the collision setting on to the body;
        // the run waits for runTest.
        RunSteps(1);
        for (const Ref<GameObject>& each : rig.planks) {
            ASSERT_TRUE(each);
            EXPECT_TRUE(each->ActiveSelf());
            EXPECT_FLOAT_EQ(each->Rotation(), 90);
        }
        EXPECT_EQ(rig.planks[1]->Position2D(), Vec2(15.5f, -18.5f));
        EXPECT_TRUE(raccoon.chrRigidBody->continuous);

        rig.runTest = true;
        RunSteps(1);
        // The rig clears the flag as it takes the request, so one setting starts one run.
        EXPECT_FALSE(rig.runTest);
        EXPECT_TRUE(rig.testRunning);
        EXPECT_NEAR(raccoon.SceneObject().Position().x, 2, 0.1f);

        // Seconds until the phase moves on or the run ends (give or take the step that changes it), and whether
        // `holding` held all that while.
        const auto phaseLasts = [&](bool& held, auto holding) {
            const int phase = rig.phase;
            // Counting starts at one step because the step that brought the phase in has already
            // run. The limit of 10 seconds ends the loop if the rig gets stuck.
            float seconds = 0.02f;
            held = true;
            while (rig.testRunning && rig.phase == phase && seconds < 10) {
                // The condition is sampled before the step, while the phase is known to be
                // current; the step that ends the phase may already change the inputs.
                held = held && holding();
                RunSteps(1);
                seconds += 0.02f;
            }
            return seconds;
        };
        // Two steps of 0.02 seconds, with a little over for rounding.
        constexpr float kStepOrTwo = 0.041f;
        const bool snag = type == WallJumpTest::TestType::WallSnag;
        bool running = false;
        bool waiting = false;
        const auto sprinting = [&] { return raccoon.sprint; };
        EXPECT_NEAR(phaseLasts(waiting, [&] { return !raccoon.sprint && raccoon.right == 0; }), 0.5f, kStepOrTwo);
        EXPECT_TRUE(waiting) << "the first phase waits";
        EXPECT_NEAR(phaseLasts(running, sprinting), snag ? 0.62f : 0.5f, kStepOrTwo);
        EXPECT_TRUE(running && raccoon.right > 0);
        // The jump is read right after the phase changed, before another step can alter it.
        EXPECT_TRUE(raccoon.jump) << "the second phase ends with a jump";
        if (snag) {
            EXPECT_NEAR(phaseLasts(running, sprinting), 1, kStepOrTwo);
        } else {
            // These 26 steps and the single one below make 27 * 0.02 = 0.54 seconds, which is
            // added to the measured rest of the phase to compare with 5.
            RunSteps(26);
            const bool held = raccoon.jump;
            RunSteps(1);
            EXPECT_NE(raccoon.jump, held) << "past its time, phase 2 taps jump every step";
            EXPECT_NEAR(phaseLasts(running, sprinting) + 0.54f, 5, kStepOrTwo);
        }
        EXPECT_FALSE(rig.testRunning);
        EXPECT_FALSE(raccoon.jump);
        EXPECT_FALSE(raccoon.sprint);
        Destroy(rig.SceneObject());
        RunSteps(1);
    }
}

TEST_F(DebugRigs, TheHueRowTurnsEachSpriteFurtherUpToHalfATurn) {
    const Template row("Hue Row", [](GameObject& root) {
        auto& test = root.AddComponent<SpriteHueShiftTest>();
        for (int i = 0; i < 3; ++i) test.sprites.emplace_back(AddSprite(root, "rigs/rigs#TesterCube"));
    });
    const auto& test = *Instantiate(row).GetComponent<SpriteHueShiftTest>();
    ASSERT_EQ(test.sprites.size(), 3u);
    // Sprite i of n gets a hue of (i + 1) / (2n): with three sprites 1/6, 2/6 and 3/6, so even the
    // first is shifted and the last reaches half a turn.
    EXPECT_NEAR(test.sprites[0]->colorShift.hue, 1.0f / 6, 1e-6f);
    EXPECT_NEAR(test.sprites[1]->colorShift.hue, 1.0f / 3, 1e-6f);
    EXPECT_NEAR(test.sprites[2]->colorShift.hue, 0.5f, 1e-6f);
    RunSeconds(1.5);
    // A timer that simply added up would read about 1.5 by now.
    EXPECT_LT(test.timer, 1);
}

TEST_F(DebugRigs, TheSnapperPutsARectangleOnItsGridAndIsOffInTheGame) {
    // The multiplier is the number of cells per unit, so 2 means cells of 0.5. In the first case
    // the centre 2.3 is 4.6 cells, rounded to 5, or 2.5; the height 0.2 is 0.4 cells, which would
    // round to none and is raised to one. In the last, with whole cells, 2.2 less the half is 1.7,
    // rounded to 2, and the half put back gives 2.5.
    const struct {
        Rect rect;
        int mult;
        Rect snapped;
    } cases[] = {
        {Rect::FromCenter({2.3f, 0.6f}, {1.8f, 0.2f}), 2, Rect::FromCenter({2.5f, 0.5f}, {2, 0.5f})},
        // Half to even, and one cell at least.
        {Rect::FromCenter({0.25f, 0.75f}, {0, 0}), 2, Rect::FromCenter({0, 1}, {0.5f, 0.5f})},
        // An odd grid lies half a cell over.
        {Rect::FromCenter({2.2f, -0.9f}, {2.6f, 1}), 1, Rect::FromCenter({2.5f, -0.5f}, {3, 1})},
    };
    for (const auto& [rect, mult, snapped] : cases) {
        const Rect got = Snapper::Snap(rect, mult);
        EXPECT_NEAR(Distance(got.min, snapped.min), 0, 1e-5f) << mult;
        EXPECT_NEAR(Distance(got.max, snapped.max), 0, 1e-5f) << mult;
    }
    const auto& snap = GameObject::Create("Laid Out").AddComponent<Snapper>();
    RunFrames(1);
    EXPECT_FALSE(snap.IsEnabled());
}

}  // namespace
}  // namespace tarnwick
