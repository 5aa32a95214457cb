/*
 * Draws light as discs of coloured points that the painter blends over the picture. Both kinds
 * build their mesh with `Rings` around the object's origin and take each point's colour from its
 * distance to the middle, through `TintAt` or `SpotAt`. A tint multiplies the picture with one
 * large disc, while spots add the same small disc at each middle.
 */
#include "engine/render/scene_light.h"

#include <array>

#include "engine/render/painter.h"

namespace tarnwick {
namespace {

constexpr int kSegments = 32;
// Far enough that a tint covers any view of the world, however far a camera zooms out.
constexpr float kFarAway = 4000;
// Where a spot's brightness falls, as shares of its radius and of its middle's light: close to a bell.
constexpr std::array<std::pair<float, float>, 4> kSpotFalloff{{{0, 1}, {0.3f, 0.78f}, {0.65f, 0.3f}, {1, 0}}};
// A tint's pool keeps its full light out to this share of its radius.
constexpr float kPoolCore = 0.45f;

/// A disc of rings around the origin: the middle, then `radii.size()` rings of `kSegments` points.
struct Rings {
    // Needs at least one radius, smallest first. Point i of ring r has the index 1 + 32r + i,
    // after the middle at 0.
    explicit Rings(std::span<const float> radii) {
        points.emplace_back(0, 0);
        for (const float radius : radii) {
            for (int i = 0; i < kSegments; ++i) {
                points.push_back(Direction(360.0f * static_cast<float>(i) / kSegments) * radius);
            }
        }
        // The remainder closes the circle: the last triangle is 0, 32, 1.
        for (int i = 0; i < kSegments; ++i) {
            triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % kSegments});
        }
        for (int ring = 0; ring + 1 < static_cast<int>(radii.size()); ++ring) {
            const int inner = 1 + ring * kSegments, outer = inner + kSegments;
            for (int i = 0; i < kSegments; ++i) {
                const int next = (i + 1) % kSegments;
                triangles.insert(triangles.end(),
                                 {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
            }
        }
    }

    std::vector<Vec2> points;
    std::vector<int> triangles;
};

}  // namespace

Color SceneLight::TintAt(Vec2 local) const {
    const float radius = std::max(cookieSize, 1e-3f);
    // With a `cookieSize` of 10 the light is full out to 4.5 and reaches `outside` at 10.
    const float share = SmoothStep(1, outside, InverseLerp(kPoolCore * radius, radius, Length(local)));
    const Color lit = color * intensity * share;
    return {lit.r, lit.g, lit.b, 1};
}

Color SceneLight::SpotAt(float fromMiddle) const {
    const float share = fromMiddle / std::max(cookieSize, 1e-3f);
    float strength = 0;
    // Finds the stretch of the falloff that holds `share` and blends between its ends: at 1.5 of a
    // radius of 10, halfway from 1 to 0.78, the strength is 0.89. Past the radius no stretch
    // matches and it stays 0.
    for (std::size_t i = 1; i < kSpotFalloff.size(); ++i) {
        const auto [from, fromStrength] = kSpotFalloff[i - 1];
        const auto [to, toStrength] = kSpotFalloff[i];
        if (share <= to) {
            strength = Lerp(fromStrength, toStrength, InverseLerp(from, to, share));
            break;
        }
    }
    const Color lit = color * (intensity * color.a * strength);
    // With no alpha the light adds without covering what is below, so the colour's own alpha has
    // to dim it beforehand.
    return {lit.r, lit.g, lit.b, 0};
}

void SceneLight::Draw(Painter& painter) {
    // A tint is drawn even at intensity 0, where it darkens the picture; a spot at 0 has nothing
    // to add.
    if (kind == Kind::Tint) {
        DrawTint(painter);
    } else if (intensity > 0 && color.a > 0 && cookieSize > 0) {
        DrawSpots(painter);
    }
}

void SceneLight::DrawTint(Painter& painter) const {
    // Multiplying by white changes nothing, so the draw is skipped.
    const bool neutral = intensity == 1 && outside == 1 && color.r == 1 && color.g == 1 && color.b == 1;
    if (neutral) return;
    const float radius = std::max(cookieSize, 1e-3f);
    // Colours blend evenly between rings, so the ones at 0.6 and 0.8 follow the curve of the fade
    // more closely. The last carries `outside` across the rest of the view.
    const std::array radii{kPoolCore * radius, 0.6f * radius, 0.8f * radius, radius, kFarAway};
    const Rings rings(radii);
    std::vector<Color> colors;
    colors.reserve(rings.points.size());
    for (const Vec2& point : rings.points) colors.push_back(TintAt(point));
    painter.Light(rings.points, colors, rings.triangles, Painter::LightBlend::Multiply);
}

void SceneLight::DrawSpots(Painter& painter) const {
    // The falloff's first entry is the middle, which `Rings` adds by itself, hence one radius
    // fewer.
    std::array<float, kSpotFalloff.size() - 1> radii{};
    for (std::size_t i = 1; i < kSpotFalloff.size(); ++i) radii[i - 1] = kSpotFalloff[i].first * cookieSize;
    Rings rings(radii);
    const std::vector<Vec2> around = rings.points;
    std::vector<Color> colors;
    colors.reserve(around.size());
    for (const Vec2& point : around) colors.push_back(SpotAt(Length(point)));
    for (const Vec2& middle : spots) {
        if (!painter.IsVisible(Rect{middle, middle}.Expanded(Vec2(cookieSize)))) continue;
        // Each spot is moved from the untouched disc in `around`, so shifts do not add up. The
        // colours depend on the distance alone and serve all spots.
        for (std::size_t i = 0; i < around.size(); ++i) rings.points[i] = middle + around[i];
        painter.Light(rings.points, colors, rings.triangles, Painter::LightBlend::Add);
    }
}

}  // namespace tarnwick
