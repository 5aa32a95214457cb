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

void AddSoil(GameObject& ground, const Rect& area, const GroundPalette& palette, Scatter& scatter) {
    AddShape(ground, BoxPoints(area), kGroundInk.WithAlpha(0.16f)).SceneObject().SetLocalPosition(Vec2(0.12f, -0.14f));
    AddShape(ground, BoxPoints(area), palette.soil[0]);
    for (std::size_t stratum = 1; stratum < palette.soil.size(); ++stratum) {
        const float level = area.max.y - kStratum * static_cast<float>(stratum);
        if (level < area.min.y + 0.3f) break;
        const float phase = scatter.Between(0, 2 * kPi);
        std::vector<Vec2> points = Across(area, CeilToInt(area.Width() * 5), [&](float share) {
            return level + 0.11f * std::sin(share * area.Width() * 2.9f + phase);
        });
        points.push_back(area.min);
        points.emplace_back(area.max.x, area.min.y);
        AddShape(ground, std::move(points), palette.soil[stratum]);
    }

    const Rect stony{{area.min.x + 0.4f, std::max(area.min.y + 0.3f, area.max.y - 8)}, area.max - Vec2(0.4f, 0.9f)};
    const int pebbles = stony.Width() > 0 ? RoundToInt(stony.Width() * stony.Height() * 0.5f) : 0;
    for (int i = 0; i < pebbles; ++i) {
        SpriteRenderer& pebble = AddSprite(ground, "scenery/nature#pebble", scatter.Within(stony));
        pebble.color = palette.pebbles[i % 2];
        pebble.SceneObject().SetLocalScale(scatter.Between(0.45f, 1));
    }
    Outline(AddShape(ground, BoxPoints(area), colors::kClear));
}

void AddTurf(GameObject& ground, const Rect& area, const GroundPalette& palette, Scatter& scatter) {
    const float top = area.max.y;
    for (float x = area.min.x + scatter.Between(0.4f, 1); x < area.max.x - 0.3f; x += scatter.Between(0.5f, 2.4f)) {
        SpriteRenderer& tuft = AddSprite(ground, "scenery/nature#tuft", {x, top});
        tuft.color = palette.tufts;
        tuft.SceneObject().SetLocalScale(scatter.Between(0.65f, 1));
    }

    const Rect lid = area.Expanded({kOverhang, 0});
    const int scallops = std::max(1, RoundToInt(lid.Width() / 0.62f));
    std::vector<Vec2> points = Across(lid, scallops * 6, [&](float share) {
        return top - kTurfDepth - 0.2f * std::abs(std::sin(share * static_cast<float>(scallops) * kPi));
    });
    constexpr float kCorner = 0.14f;
    for (int step = 0; step < 10; ++step) {
        const bool left = step < 5;
        const Vec2 center(left ? lid.min.x + kCorner : lid.max.x - kCorner, top - kCorner);
        points.push_back(center + kCorner * Direction(180 - 22.5f * static_cast<float>(left ? step : step - 1)));
    }
    AddShape(ground, points, kGroundInk.WithAlpha(0.2f)).SceneObject().SetLocalPosition(Vec2(0, -0.1f));
    Outline(AddShape(ground, std::move(points), palette.turf));
    AddShape(ground, BoxPoints({{area.min.x + 0.1f, top - 0.16f}, {area.max.x - 0.1f, top - 0.09f}}), palette.turfLight);
}

}  // namespace

GameObject& AddTurfGround(GameObject& parent, const Rect& area, const GroundPalette& palette) {
    GameObject& ground = parent.AddChild("Turf Ground");
    Scatter scatter(RoundToInt(area.min.x * 31 + area.max.y * 17 + area.Width() * 7));
    AddSoil(ground, {area.min, area.max - Vec2(0, 0.1f)}, palette, scatter);
    AddTurf(ground, area, palette, scatter);
    return ground;
}

}  // namespace tarnwick
