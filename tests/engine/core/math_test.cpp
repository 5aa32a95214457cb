/*
 * Checks the maths, curve, colour and random helpers at their edges, such as halves, NaN, empty
 * curves and empty ranges, where a small change in them would show first.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace tarnwick {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // A plain cast of 1e20 or NaN to int is undefined in C++, so both need a fixed result.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Math, QuarterTurnsAreExactAndSurviveTheirWireForm) {
    // Turning by -270 equals turning by 90, which takes (x, y) to (-y, x). The comparison is
    // exact, with no tolerance.
    EXPECT_EQ(Rotated({3, 1}, -270), Vec2(-1, 3));
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) EXPECT_EQ(Quat::FromAngle(angle).Angle(), angle);
    EXPECT_EQ(Quat::FromAngle(-90).Angle(), 270);
    EXPECT_EQ((Quat{0, 0, NAN, 1}.Angle()), 0);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    // At this speed a single 0.02 s step would cover 4 units, well past the target of 1, unless
    // the damping holds it back.
    float value = 0, velocity = 200;
    for (int i = 0; i < 100; ++i) {
        value = SmoothDamp(value, 1, velocity, 0.2f, 0.02f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-3f);
}

TEST(Curve, HoldsItsEndsAndIsZeroWhenEmpty) {
    const Curve curve{{1, 10}, {3, 20}};
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(2), 15);
    EXPECT_EQ(curve.Evaluate(9), 20);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Color, ReadsAndWritesHex) {
    EXPECT_EQ(Color::Parse("#33263f")->ToHex(), "33263FFF");
    EXPECT_EQ(Color::Parse("01020380")->ToHex(), "01020380");
    EXPECT_FALSE(Color::Parse("#33263g"));
}

TEST(Random, ASeedRepeatsAndIntegerRangesLeaveOutTheirEnd) {
    Random::Seed(5);
    const float first = Random::Value();
    Random::Seed(5);
    EXPECT_EQ(Random::Value(), first);

    std::set<int> seen;
    // With 200 draws from three values, missing one of them by chance is practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace tarnwick
