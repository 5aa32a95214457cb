/*
 * Samples a smooth curve through its points once, in the constructor, and from then on answers by
 * distance along it. The samples and their running lengths are parallel lists, so a distance is
 * searched for in the lengths and the place is blended between two neighbouring samples. The path
 * component carries these answers into world space through its object's transform. The follower
 * stores its distance first and then reads its place and heading back from the path, before it
 * moves either the body or the object.
 */
#include "engine/animation/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace tarnwick {
namespace {

// Fine enough that the samples stray from the curve by a hair at the curves a level draws.
constexpr int kSamplesPerSpan = 24;

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the slopes there.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return ((p1 * 2.0f) + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

Spline::Spline(std::vector<Vec2> pointsIn, bool closedIn) : points(std::move(pointsIn)), closed(closedIn) {
    const auto count = static_cast<int>(points.size());
    if (count == 0) return;
    const auto at = [&](int i) {
        // Adding count after the first remainder lifts negative indexes: with 4 points, -1 becomes
        // 3.
        if (closed) return points[static_cast<std::size_t>(((i % count) + count) % count)];
        return points[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
    };
    samples.push_back(points.front());
    // A closed line has one span more, from its last point back to its first.
    const int spans = closed ? count : count - 1;
    for (int span = 0; span < spans; ++span) {
        // Starts at 1 because the span before already left a sample at k = 0. Three open points
        // give 1 + 2 * 24 = 49 samples.
        for (int k = 1; k <= kSamplesPerSpan; ++k) {
            const float t = static_cast<float>(k) / kSamplesPerSpan;
            samples.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
        }
    }
    lengths.reserve(samples.size());
    lengths.push_back(0);
    for (std::size_t i = 1; i < samples.size(); ++i)
        lengths.push_back(lengths.back() + tarnwick::Length(samples[i] - samples[i - 1]));
}

// Needs two samples or more, which both callers check, since the result always names a pair.
std::pair<std::size_t, float> Spline::Locate(float distance) const {
    const float length = Length();
    if (closed && length > 0) {
        distance = std::fmod(distance, length);
        // fmod keeps the sign: on a length of 10, a distance of -1 stays -1 and is lifted to 9
        // here.
        if (distance < 0) distance += length;
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    const auto after = std::upper_bound(lengths.begin(), lengths.end(), distance);
    // At the full length no sample lies beyond, so this is the far end of the last pair.
    if (after == lengths.end()) return {samples.size() - 2, 1.0f};
    const auto i = static_cast<std::size_t>(after - lengths.begin()) - 1;
    const float span = lengths[i + 1] - lengths[i];
    return {i, span > 0 ? (distance - lengths[i]) / span : 0};
}

Vec2 Spline::PointAt(float distance) const {
    if (samples.size() < 2) return samples.empty() ? Vec2{} : samples.front();
    const auto [i, u] = Locate(distance);
    return Lerp(samples[i], samples[i + 1], u);
}

Vec2 Spline::TangentAt(float distance) const {
    if (samples.size() < 2) return {};
    const auto [i, u] = Locate(distance);
    // Blended into the next sample's way, so that a follower turns smoothly rather than sample by sample.
    const Vec2 here = samples[i + 1] - samples[i];
    // After the last pair a closed line goes on with its first pair, while an open one keeps its
    // own way.
    const std::size_t next = i + 2 < samples.size() ? i + 1 : (closed ? 0 : i);
    const Vec2 way = Lerp(here, samples[next + 1] - samples[next], u);
    return tarnwick::Length(way) > 0 ? Normalized(way) : Vec2{};
}

Vec2 SplinePath::WorldPointAt(float distance) const { return SceneObject().TransformPoint(spline.PointAt(distance)); }

Vec2 SplinePath::WorldTangentAt(float distance) const {
    // The tangent is a direction, so the object's place is subtracted again; normalizing
    // afterwards takes out its scale.
    const Vec2 from = SceneObject().TransformPoint(Vec2{});
    const Vec2 way = SceneObject().TransformPoint(spline.TangentAt(distance)) - from;
    return tarnwick::Length(way) > 0 ? Normalized(way) : Vec2{};
}

Vec2 SplineFollower::Position() const { return path ? path->WorldPointAt(travelled) : SceneObject().Position2D(); }

// A way of (-1, 1) gives -45 degrees and left: mirrored, the nose then points up and to the left.
std::pair<float, bool> SplineFollower::Heading() const {
    const Vec2 way = path ? path->WorldTangentAt(travelled) : Vec2{1, 0};
    const bool left = way.x < 0;
    // Mirrored, the object's nose is its -x: turn that to the way.
    const float degrees = left ? std::atan2(-way.y, -way.x) : std::atan2(way.y, way.x);
    return {degrees * kRadToDeg, left};
}

void SplineFollower::SetDistance(float distance) {
    travelled = distance;
    if (!path) return;
    const Vec2 at = Position();
    GameObject& object = SceneObject();
    const auto body = GetComponent<Rigidbody>();
    if (body) {
        body->MovePosition(at);
    } else {
        object.SetPosition(at);
    }
    if (!followRotation) return;
    const auto [degrees, left] = Heading();
    const Vec3 scale = object.LocalScale();
    // Takes the absolute value first, so that repeated calls going left do not flip the object
    // back and forth.
    object.SetLocalScale(Vec2(left ? -std::abs(scale.x) : std::abs(scale.x), scale.y));
    if (body) {
        body->MoveRotation(degrees);
    } else {
        object.SetRotation(degrees);
    }
}

}  // namespace tarnwick
