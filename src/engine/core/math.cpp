/*
 * Scalar, vector, angle and plane-transform arithmetic that keeps no state. Several
 * two-dimensional forms lift their input to z = 0 and reuse the three-dimensional one, so an edge
 * case is settled in one place. Angles wrap through Repeat into Direction, whose exact quarter
 * turns carry on into Quat::FromAngle, Affine::FromPose and Rotated.
 */
#include "engine/core/math.h"

#include <glm/geometric.hpp>
#include <limits>

namespace tarnwick {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Clamps as double, because float cannot hold the largest int: it would round to 2147483648, one
// past the range. NaN is caught first, since Clamp would turn it into the lower bound.
int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return XY(MoveTowards(WithZ(current), WithZ(target), maxDistance));
}

// The zero test matters for a negative maxDistance: the second test then fails even on the target,
// and the division would be 0 / 0.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = Distance(current, target);
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 along{velocity, 0, 0};
    const Vec3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, along, smoothTime, deltaTime, maxSpeed);
    velocity = along.x;
    return next.x;
}

// Solves the spring in closed form for the whole step. From 0 towards 10 with smoothTime 1,
// deltaTime 0.5 and no velocity: stiffness is 2, decay 0.368, offset and drift both -10, so next
// is 10 - 20 * 0.368 = 2.64 and velocity becomes 7.36.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below finite, and keeps an infinite maxSpeed times zero from becoming
    // NaN.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    // A positive product means that next lies beyond the target as seen from current; the step
    // then ends on the target, at rest.
    if (Dot(target - current, next - target) <= 0) return next;
    velocity = {};
    return target;
}

float Round(float value) { return std::nearbyint(value); }
int RoundToInt(float value) { return Saturate(Round(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

// With length 360, -1 gives -1 + 360 = 359. A tiny negative value can round up to length itself,
// so callers must expect both ends.
float Repeat(float value, float length) {
    return length <= 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. An exact half turn stays
// +180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec2 Direction(float degrees) {
    const float turn = Repeat(degrees, 360);
    if (turn == 0 || turn == 360) return {1, 0};
    if (turn == 90) return {0, 1};
    if (turn == 180) return {-1, 0};
    if (turn == 270) return {0, -1};
    return {std::cos(turn * kDegToRad), std::sin(turn * kDegToRad)};
}

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }
Vec2 Rotated(Vec2 vector, float degrees) { return Affine::FromPose({}, degrees, {1, 1}).Vector(vector); }

float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
float Length(Vec2 vector) { return glm::length(vector); }
float Length(Vec3 vector) { return glm::length(vector); }
float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
Vec2 Normalized(Vec2 vector) { return XY(Normalized(WithZ(vector))); }

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kShortestDirection ? vector / length : Vec3{};
}

Vec2 ClampLength(Vec2 vector, float maxLength) { return XY(ClampLength(WithZ(vector), maxLength)); }
Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

bool IsFinite(Vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }
bool IsFinite(Vec3 vector) { return IsFinite(XY(vector)) && std::isfinite(vector.z); }

Quat Quat::FromAngle(float degrees) {
    const Vec2 half = Direction(degrees / 2);
    return {0, 0, half.y, half.x};
}

// Only the ratio and signs of z and w count, so they need no unit length, and a quaternion and its
// negation give the same turn. A turn of -90 comes back as 270.
float Quat::Angle() const {
    const double radians = 2 * std::atan2(static_cast<double>(z), static_cast<double>(w));
    if (!std::isfinite(radians)) return 0;
    // Rounded, so that a quarter turn comes back as exactly 90.
    const auto degrees = static_cast<float>(std::round(radians * 180 / std::numbers::pi * 1e4) / 1e4);
    return std::fmod(degrees + (degrees < 0 ? 360.0f : 0.0f), 360.0f);
}

bool Rect::Contains(Vec2 point) const { return Overlaps({point, point}); }

bool Rect::Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

Vec2 Rect::ClosestPoint(Vec2 point) const { return {Clamp(point.x, min.x, max.x), Clamp(point.y, min.y, max.y)}; }

// Clamps the other box's corners into this one: along one axis, 2..9 against 0..4 gives 2..4, and
// 6..9 collapses to 4..4.
Rect Rect::Intersection(const Rect& other) const { return {ClosestPoint(other.min), ClosestPoint(other.max)}; }

void Rect::Encapsulate(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

void Rect::Encapsulate(const Rect& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Affine Affine::FromPose(Vec3 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 right = Direction(degrees);
    return {{right.x * scale.x, right.y * scale.x}, {-right.y * scale.y, right.x * scale.y}, position};
}

// Starts from a real corner, because a default Rect would pull in the origin. All four corners are
// needed once the map turns.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 first = Point(rect.min);
    Rect bounds{first, first};
    bounds.Encapsulate(Point(rect.max));
    bounds.Encapsulate(Point(Vec2(rect.min.x, rect.max.y)));
    bounds.Encapsulate(Point(Vec2(rect.max.x, rect.min.y)));
    return bounds;
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (const float determinant = Determinant(); std::abs(determinant) > 1e-20f) {
        inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
        inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
    }
    // Needs the inverse axes set above. A scale of 2 with origin 6 gives axes of 0.5 and origin
    // -3.
    inverse.origin = -WithZ(inverse.Vector(XY(origin)), origin.z);
    return inverse;
}

}  // namespace tarnwick
