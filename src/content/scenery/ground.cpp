/*
 * Draws blocks of ground from flat shapes and sprites, where what is added later covers what came
 * before. AddSoil lays down shadow, strata, pebbles and inked edges; AddTurf sets tufts and then
 * the lid that hides their feet and the soil's top. The public functions put one or both of these
 * under a new child object. Their Scatter is seeded from the area, so a block keeps its look from
 * run to run.
 */
#include "content/scenery/ground.h"

#include "content/scenery/scatter.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {
namespace {

constexpr Color kGroundInk = Color::Hex(0x33263f);
constexpr float kGroundOutline = 3.0f / 48;
constexpr float kStratum = 1.4f;
constexpr float kTurfDepth = 0.36f;
constexpr float kOverhang = 0.08f;

std::vector<Vec2> BoxPoints(const Rect& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

/// Points from right to left across `area`, at the heights that `heightAt` gives for shares of the way.
std::vector<Vec2> Across(const Rect& area, int steps, auto heightAt) {
    // Gives `steps` + 1 points, so `steps` must be at least 1. As the line ends on the left,
    // callers go on from there to close their polygon.
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        points.emplace_back(Lerp(area.max.x, area.min.x, share), heightAt(share));
    }
    return points;
}

void Outline(ShapeRenderer& shape) {
    shape.outlineColor = kGroundInk;
    shape.outlineWidth = kGroundOutline;
}

void AddSoil(GameObject& ground, const Rect& area, const GroundPalette& palette, Scatter& scatter, GroundSides sides) {
    constexpr Vec2 kShadowOffset{0.12f, -0.14f};
    // The shadow falls to the right: beyond an open side it would lie on the neighbour as a dark sliver.
    const Rect shadow{area.min, area.max - Vec2(sides.right ? 0 : kShadowOffset.x, 0)};
    AddShape(ground, BoxPoints(shadow), kGroundInk.WithAlpha(0.16f)).SceneObject().SetLocalPosition(kShadowOffset);
    AddShape(ground, BoxPoints(area), palette.soil[0]);
    // A stratum reaches from its wavy top down to the bottom of the block and covers the one
    // before, which stays visible as a band. In a block 3 units high the second colour starts 1.4
    // below the top, and the third, at 2.8, is dropped because less than 0.3 would be left for it.
    for (std::size_t stratum = 1; stratum < palette.soil.size(); ++stratum) {
        const float level = area.max.y - kStratum * static_cast<float>(stratum);
        if (level < area.min.y + 0.3f) break;
        const float phase = scatter.Between(0, 2 * kPi);
        std::vector<Vec2> points = Across(area, CeilToInt(area.Width() * 5), [&](float share) {
            // Multiplying by the width turns the share back into units, so waves are equally long
            // in narrow and wide blocks.
            return level + 0.11f * std::sin(share * area.Width() * 2.9f + phase);
        });
        points.push_back(area.min);
        points.emplace_back(area.max.x, area.min.y);
        AddShape(ground, std::move(points), palette.soil[stratum]);
    }

    const Rect stony{{area.min.x + 0.4f, std::max(area.min.y + 0.3f, area.max.y - 8)}, area.max - Vec2(0.4f, 0.9f)};
    // An area 10 wide and 4 high leaves 9.2 by 2.8 for pebbles and gets 13. A block that is too
    // low gives a negative count, and the loop adds none.
    const int pebbles = stony.Width() > 0 ? RoundToInt(stony.Width() * stony.Height() * 0.5f) : 0;
    for (int i = 0; i < pebbles; ++i) {
        SpriteRenderer& pebble = AddSprite(ground, "scenery/nature#pebble", scatter.Within(stony));
        pebble.color = palette.pebbles[i % 2];
        pebble.SceneObject().SetLocalScale(scatter.Between(0.45f, 1));
    }
    // With both sides closed a single outline will do. It would also run down an open side, so
    // other blocks get separate strips.
    if (sides.left && sides.right) {
        Outline(AddShape(ground, BoxPoints(area), colors::kClear));
        return;
    }
    // The lid covers the top edge; the others are strips of ink, none where a neighbour goes on.
    const auto strip = [&](const Rect& edge) { AddShape(ground, BoxPoints(edge), kGroundInk); };
    const float half = kGroundOutline / 2;
    // Reaches half an outline past both ends, which fills the corners where the side strips meet
    // it.
    strip({{area.min.x - half, area.min.y - half}, {area.max.x + half, area.min.y + half}});
    if (sides.left) strip({{area.min.x - half, area.min.y}, {area.min.x + half, area.max.y}});
    if (sides.right) strip({{area.max.x - half, area.min.y}, {area.max.x + half, area.max.y}});
}

void AddTurf(GameObject& ground, const Rect& area, const GroundPalette& palette, Scatter& scatter) {
    const float top = area.max.y;
    for (float x = area.min.x + scatter.Between(0.4f, 1); x < area.max.x - 0.3f; x += scatter.Between(0.5f, 2.4f)) {
        SpriteRenderer& tuft = AddSprite(ground, "scenery/nature#tuft", {x, top});
        tuft.color = palette.tufts;
        tuft.SceneObject().SetLocalScale(scatter.Between(0.65f, 1));
    }

    const Rect lid = area.Expanded({kOverhang, 0});
    // A whole number of scallops makes the sine return to 0 at both ends of the lid. A block 5
    // wide has a lid of 5.16 and gets 8; the lower edge then swings between 0.36 and 0.56 below
    // the top.
    const int scallops = std::max(1, RoundToInt(lid.Width() / 0.62f));
    std::vector<Vec2> points = Across(lid, scallops * 6, [&](float share) {
        return top - kTurfDepth - 0.2f * std::abs(std::sin(share * static_cast<float>(scallops) * kPi));
    });
    constexpr float kCorner = 0.14f;
    // Five points round off each upper corner, going on from the left end of the scallops: 180 to
    // 90 degrees on the left, then 90 to 0 on the right. `step - 1` makes the right corner start
    // at 90 again.
    for (int step = 0; step < 10; ++step) {
        const bool left = step < 5;
        const Vec2 center(left ? lid.min.x + kCorner : lid.max.x - kCorner, top - kCorner);
        points.push_back(center + kCorner * Direction(180 - 22.5f * static_cast<float>(left ? step : step - 1)));
    }
    AddShape(ground, points, kGroundInk.WithAlpha(0.2f)).SceneObject().SetLocalPosition(Vec2(0, -0.1f));
    Outline(AddShape(ground, std::move(points), palette.turf));
    AddShape(ground, BoxPoints({{area.min.x + 0.1f, top - 0.16f}, {area.max.x - 0.1f, top - 0.09f}}),
             palette.turfLight);
}

// An area from x = 2 to 12 with its top at 3 gives the seed 62 + 51 + 70 = 183. Moving or widening
// a block therefore changes its details.
Scatter GroundScatter(const Rect& area) {
    return Scatter(RoundToInt(area.min.x * 31 + area.max.y * 17 + area.Width() * 7));
}

}  // namespace

GameObject& AddTurfGround(GameObject& parent, const Rect& area, const GroundPalette& palette, GroundSides sides) {
    GameObject& ground = parent.AddChild("Turf Ground");
    Scatter scatter = GroundScatter(area);
    // The soil stops 0.1 short of the top, or its square corners would show beyond the rounded
    // ones of the lid.
    AddSoil(ground, {area.min, area.max - Vec2(0, 0.1f)}, palette, scatter, sides);
    AddTurf(ground, area, palette, scatter);
    return ground;
}

GameObject& AddSoilGround(GameObject& parent, const Rect& area, const GroundPalette& palette, GroundSides sides) {
    GameObject& ground = parent.AddChild("Soil");
    Scatter scatter = GroundScatter(area);
    AddSoil(ground, {area.min, area.max - Vec2(0, 0.1f)}, palette, scatter, sides);
    return ground;
}

// The height of `area` has no effect: the lid takes its place from the top and the two sides.
GameObject& AddTurfLid(GameObject& parent, const Rect& area, const GroundPalette& palette) {
    GameObject& lid = parent.AddChild("Turf");
    Scatter scatter = GroundScatter(area);
    AddTurf(lid, area, palette, scatter);
    return lid;
}

}  // namespace tarnwick
