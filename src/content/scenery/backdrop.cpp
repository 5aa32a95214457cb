/*
 * Draws one layer of scenery from coloured polygons and sprites under a single child object. The
 * constructor pushes that object back and enlarges it to match, so the other methods work in the
 * units that the viewer sees. Everything shares one sorting layer, which makes the order of calls
 * the order of depth. Hills and Plant agree on the ground line by asking the same Ridge. Chance
 * comes from one Scatter per layer, so adding or moving a call that draws from it changes the
 * layout of what follows.
 */
#include "content/scenery/backdrop.h"

#include "engine/animation/animator.h"
#include "engine/core/collections.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/cloud_scroller.h"
#include "game/core/layers.h"
#include "game/input/camera_distance.h"

namespace tarnwick {
namespace {

constexpr float kBeyondView = 300;
constexpr Color kPaperShadow = Color::Hex(0x33263f, 0.07f);

void AddWash(GameObject& layer, const Rect& area, Color bottom, Color top) {
    const std::vector<Vec2> corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    AddShape(layer, corners, top, sorting::kSky).bottomColor = bottom;
}

std::vector<Vec2> CirclePoints(float radius) {
    std::vector<Vec2> points;
    for (int degrees = 0; degrees < 360; degrees += 5)
        points.push_back(Direction(static_cast<float>(degrees)) * radius);
    return points;
}

}  // namespace

// The weights 0.7 and 0.3 add up to 1, so the line stays within `amplitude` of `height`; Hills
// counts on that for its foot. The factor 2.3 keeps neighbouring hills from looking alike.
float Ridge::At(float x) const {
    const float angle = 2 * kPi * x / wavelength;
    return height + amplitude * (0.7f * std::sin(angle + phase) + 0.3f * std::sin(2.3f * angle + 1.7f * phase));
}

BackdropLayer::BackdropLayer(GameObject& parent, const char* name, float parallax, float halfWidth)
    : object(parent.AddChild(name)), halfWidth(halfWidth), scatter(RoundToInt(parallax * 1000)) {
    const float farther = 1 / std::max(parallax, 0.05f);
    object.SetLocalPosition(Vec3(0, 0, kCameraDistance * (farther - 1)));
    object.SetLocalScale(farther);
}

// Stacks washes upwards, each starting at the height and colour where the last one ended, so the
// keys must come in rising order of time. With `bottom` -10 and `top` 30, a key at 0.25 ends its
// wash at height 0.
void BackdropLayer::Sky(const Gradient& colors, float bottom, float top) {
    float below = -kBeyondView;
    Color belowColor = colors.Evaluate(0);
    const auto washUpTo = [&](float height, Color color) {
        AddWash(object, {{-kBeyondView, below}, {kBeyondView, height}}, belowColor, color);
        below = height;
        belowColor = color;
    };
    for (const Gradient::Key& key : colors.keys) washUpTo(Lerp(bottom, top, key.time), key.color);
    washUpTo(kBeyondView, belowColor);
}

void BackdropLayer::Band(float bottom, float top, Color bottomColor, Color topColor) {
    AddWash(object, {{-halfWidth, bottom}, {halfWidth, top}}, bottomColor, topColor);
}

void BackdropLayer::Sun(Vec2 center, float radius, Color color) {
    GameObject& sun = object.AddChild("Sun", center);
    GameObject& halos = sun.AddChild("Halos");
    AddShape(halos, CirclePoints(radius * 2.05f), color.WithAlpha(0.18f), sorting::kSky);
    AddShape(halos, CirclePoints(radius * 1.5f), color.WithAlpha(0.28f), sorting::kSky);
    AddShape(sun, CirclePoints(radius), color, sorting::kSky);
    // The last key equals the first, so the loop has no jump. The disc is not a child of the halos
    // and keeps its size.
    AddAnimator(halos).Clip("Breathe", 7).Loop().Scale({{0, 1}, {3.5f, 1.06f}, {7, 1}}, Ease::InOut);
}

void BackdropLayer::Hills(const Ridge& ridge, Color crest, Color foot, float depth) {
    // 64 points to a wavelength: a `halfWidth` of 80 and a wavelength of 20 give 512 steps.
    const int steps = CeilToInt(2 * halfWidth / ridge.wavelength * 64);
    std::vector<Vec2> line;
    for (int step = 0; step <= steps; ++step) {
        const float x = Lerp(-halfWidth, halfWidth, static_cast<float>(step) / static_cast<float>(steps));
        line.emplace_back(x, ridge.At(x));
    }

    // Runs along the crest and back again 0.11 higher, a thin strip that darkens what lies behind
    // the hill. It has to be copied before the foot's corners join `line`.
    std::vector<Vec2> shadow = line;
    for (auto point = line.rbegin(); point != line.rend(); ++point) shadow.push_back(*point + Vec2(0, 0.11f));
    AddShape(object, std::move(shadow), kPaperShadow, sorting::kSky);

    const float bottom = ridge.height - ridge.amplitude - depth;
    line.emplace_back(halfWidth, bottom);
    line.emplace_back(-halfWidth, bottom);
    AddShape(object, std::move(line), crest, sorting::kSky).bottomColor = foot;
    Band(-kBeyondView, bottom, foot, foot);
}

void BackdropLayer::Plant(const Ridge& ridge, const std::vector<Sprite>& kinds, Color tint, float scale, float spacing,
                          Vec2 fromTo) {
    float x = fromTo.x;
    while (x <= fromTo.y) {
        // With three kinds a draw of 0.7 gives index 2. `kinds` must not be empty, as the index
        // would then be -1.
        const int kind =
            std::min(FloorToInt(scatter.Between(0, 1) * static_cast<float>(kinds.size())), Count(kinds) - 1);
        const float sunk = scatter.Between(0, 0.3f) * scale;
        Put(kinds.at(kind), {x, ridge.At(x) - sunk}, scale * scatter.Between(0.75f, 1.2f), tint);
        // Short and long gaps are equally likely and average 0.4 and 1.6, so clumps and clearings
        // form while the mean gap stays `spacing`. That must be above 0 for `x` to advance.
        const bool clumped = scatter.Between(0, 1) < 0.5f;
        x += spacing * (clumped ? scatter.Between(0.3f, 0.5f) : scatter.Between(1.1f, 2.1f));
    }
}

void BackdropLayer::Clouds(int count, float bottom, float top, Color tint, float scale, float speed) {
    auto& scroller = object.AddComponent<CloudScroller>();
    scroller.cloudHolder = object.AddChild("Clouds");
    scroller.cloudStart = object.AddChild("Cloud Start", {-halfWidth, 0});
    scroller.cloudEnd = object.AddChild("Cloud End", {halfWidth, 0});
    scroller.cloudScrollSpeed = 85 * speed * object.LocalScale().x;
    scroller.randomSpeedRange = 0.35f * scroller.cloudScrollSpeed;

    // One cloud to a lane, kept off the lane's outer fifths, spreads them without an even rhythm:
    // 4 clouds on a `halfWidth` of 80 get lanes 40 wide.
    const float lane = 2 * halfWidth / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = -halfWidth + lane * (static_cast<float>(i) + scatter.Between(0.2f, 0.8f));
        const Vec2 position(x, scatter.Between(bottom, top));
        const Sprite shape = i % 2 == 0 ? "scenery/nature#cloud" : "scenery/nature#cloud-long";
        SpriteRenderer& cloud = Put(shape, position, scale * scatter.Between(0.7f, 1.15f), tint);
        cloud.SceneObject().SetParent(scroller.cloudHolder, Keep::LocalPose);
    }
}

SpriteRenderer& BackdropLayer::Put(Sprite sprite, Vec2 position, float scale, Color tint) {
    SpriteRenderer& renderer = AddSprite(object, sprite, position, sorting::kSky);
    renderer.color = tint;
    renderer.SceneObject().SetLocalScale(scale);
    return renderer;
}

// The clip crosses the whole layer, and "Start" shifts it to where the drifter already is. With a
// `halfWidth` of 80 and a speed of 2 it lasts 80 seconds, and a drifter at x = 0 begins at share
// 0.5. A negative speed swaps the ends; 0 would divide by zero.
void BackdropLayer::Drift(GameObject& drifter, float speed) const {
    const float from = -halfWidth * Sign(speed);
    const float seconds = 2 * halfWidth / std::abs(speed);
    Animator& animator = AddAnimator(drifter);
    animator.SetFloat("Start", InverseLerp(from, -from, drifter.LocalPosition().x));
    animator.Clip("Drift", seconds).Loop().OffsetFrom("Start").X({{0, from}, {seconds, -from}});
}

}  // namespace tarnwick
