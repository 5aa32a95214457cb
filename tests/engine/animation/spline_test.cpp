#include "engine/animation/spline.h"

#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

constexpr float kNear = 0.02f;

TEST(SplineTest, AStraightLineIsMeasuredAndClampedAtItsEnds) {
    const Spline line({{0, 0}, {4, 0}, {10, 0}}, false);
    EXPECT_NEAR(line.Length(), 10, kNear);
    for (const auto& [distance, x] :
         std::vector<std::pair<float, float>>{{0, 0}, {2.5f, 2.5f}, {7, 7}, {-3, 0}, {14, 10}}) {
        EXPECT_NEAR(line.PointAt(distance).x, x, kNear) << distance;
        EXPECT_NEAR(line.PointAt(distance).y, 0, kNear) << distance;
    }
    EXPECT_NEAR(line.TangentAt(5).x, 1, kNear);
}

TEST(SplineTest, AClosedLoopPassesItsPointsAndWrapsRoundBothWays) {
    // A square's corners: the curve bulges past its sides, so it is longer than 16 and shorter than its circle,
    // 2pi*2.83.
    const Spline loop({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
    EXPECT_GT(loop.Length(), 16);
    EXPECT_LT(loop.Length(), 17.8f);
    const float quarter = loop.Length() / 4;
    EXPECT_NEAR(Length(loop.PointAt(quarter) - Vec2{4, 0}), 0, kNear);
    EXPECT_NEAR(Length(loop.PointAt(loop.Length() + quarter) - Vec2{4, 0}), 0, kNear);
    EXPECT_NEAR(Length(loop.PointAt(-quarter) - Vec2{0, 4}), 0, kNear);
    // Evenly spaced distances are evenly spaced along the curve, whatever its bends.
    for (float d = 0; d < loop.Length(); d += 0.7f)
        EXPECT_NEAR(Length(loop.PointAt(d + 0.1f) - loop.PointAt(d)), 0.1f, 0.01f);
}

class SplineFollowerTest : public EngineTest {};

TEST_F(SplineFollowerTest, AFollowerStandsOnTheMovedPathFacingItsWayAndIsMirroredGoingLeft) {
    auto& path = Spawn<SplinePath>();
    path.spline = Spline({{0, 0}, {10, 0}, {10, 6}, {0, 6}}, true);
    path.SceneObject().SetPosition(Vec2(100, 50));
    auto& car = Spawn<SplineFollower>();
    car.path = path;

    car.SetDistance(0.1f);
    EXPECT_NEAR(car.SceneObject().Position2D().x, 100.1f, 0.05f);
    const auto [along, leftAlong] = car.Heading();
    EXPECT_FALSE(leftAlong);
    EXPECT_LT(std::abs(along), 30);  // at the first point the curve still rises from the last one's side
    EXPECT_GT(car.SceneObject().LocalScale().x, 0);

    // Along the top, which runs back to the left: mirrored, not upside down.
    car.SetDistance(path.spline.Length() * 0.625f);
    const auto [back, left] = car.Heading();
    EXPECT_TRUE(left);
    EXPECT_LT(std::abs(back), 10);
    EXPECT_LT(car.SceneObject().LocalScale().x, 0);
    EXPECT_GT(car.SceneObject().Position2D().y, 55.9f);  // the curve bulges a little past the top side
}

TEST_F(SplineFollowerTest, ABodyIsMovedByPhysicsToItsPlace) {
    auto& path = Spawn<SplinePath>();
    path.spline = Spline({{0, 0}, {8, 0}}, false);
    auto& car = Spawn<SplineFollower>();
    car.SceneObject().AddComponent<Rigidbody>(BodyType::Kinematic);
    car.path = path;
    car.SetDistance(3);
    RunSteps();
    EXPECT_NEAR(car.SceneObject().Position2D().x, 3, kNear);
}

}  // namespace
}  // namespace tarnwick
