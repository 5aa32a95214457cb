#include "engine/render/triangulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwick {
namespace {

float TwiceArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float TwiceArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) twice += TwiceArea(outline[0], outline[i - 1], outline[i]);
    return twice;
}

/// A ground's top: a wave from right to left over a flat bottom, as the levels' maps draw them.
std::vector<Vec2> Ground(int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float x = 60 - 120.0f * static_cast<float>(step) / static_cast<float>(steps);
        points.emplace_back(x, 4 + 1.5f * std::sin(x * 0.7f) + (step % 7 == 0 ? 2.0f : 0.0f));
    }
    points.emplace_back(-60, -10);
    points.emplace_back(60, -10);
    return points;
}

/// A comb whose teeth hang down, so that most corners are concave or hold a tooth of the next.
std::vector<Vec2> Comb(int teeth) {
    std::vector<Vec2> points{{0, 0}, {static_cast<float>(2 * teeth), 0}, {static_cast<float>(2 * teeth), 3}};
    for (int tooth = teeth - 1; tooth >= 0; --tooth) {
        const auto x = static_cast<float>(2 * tooth);
        points.insert(points.end(), {{x + 1.5f, 3}, {x + 1, 1}, {x + 0.5f, 3}});
    }
    points.emplace_back(0, 3);
    return points;
}

std::vector<Vec2> Reversed(std::vector<Vec2> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

void ExpectFills(const std::vector<Vec2>& outline, const std::vector<int>& triangles) {
    ASSERT_EQ(triangles.size(), 3 * (outline.size() - 2));
    float covered = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const float twice = TwiceArea(outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]]);
        EXPECT_GE(twice, 0) << "triangle " << i / 3;
        covered += twice;
    }
    // Triangles that all turn one way and add up to the outline's area neither overlap nor leave a gap.
    EXPECT_NEAR(covered, std::abs(TwiceArea(outline)), 1e-3f * std::abs(TwiceArea(outline)));
}

TEST(TriangulationTest, FillsTheOutlineExactlyOnceWithAnticlockwiseTriangles) {
    const struct {
        const char* name;
        std::vector<Vec2> outline;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"U", {{-4, -4}, {-4, 4}, {-2, 4}, {-2, -2}, {2, -2}, {2, 4}, {4, 4}, {4, -4}, {0, -4}}},
        {"points in a row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}},
        {"comb", Comb(40)},
        {"comb, clockwise", Reversed(Comb(40))},
        {"long ground", Ground(1500)},
        {"long ground, clockwise", Reversed(Ground(1500))},
    };
    for (const auto& [name, outline] : cases) {
        SCOPED_TRACE(name);
        ExpectFills(outline, *Triangulate(outline));
    }
}

// While one outline is cut on its own thread, others are cut and found beside it.
TEST(TriangulationTest, AnOutlineCutAheadIsTheOneFoundWhenDrawn) {
    const std::vector<Vec2> ahead = Ground(1700);
    const std::vector<Vec2> comb = Comb(300);
    PrepareTriangles(ahead);
    PrepareTriangles(ahead);
    const Triangles meanwhile = Triangulate(comb);
    const Triangles cut = Triangulate(ahead);
    ExpectFills(ahead, *cut);
    EXPECT_EQ(Triangulate(ahead), cut);
    EXPECT_EQ(Triangulate(comb), meanwhile);
}

TEST(TriangulationTest, ALongOutlineIsCutOnceAndAChangedOneAgain) {
    const std::vector<Vec2> ground = Ground(1200);
    const Triangles first = Triangulate(ground);
    EXPECT_EQ(Triangulate(ground), first);

    std::vector<Vec2> raised = ground;
    raised[600].y += 3;
    const Triangles changed = Triangulate(raised);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->size(), first->size());
    EXPECT_EQ(Triangulate(ground), first);
}

TEST(TriangulationTest, TooFewPointsGiveNoTriangles) {
    EXPECT_TRUE(Triangulate({})->empty());
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}})->empty());
}

}  // namespace
}  // namespace tarnwick
