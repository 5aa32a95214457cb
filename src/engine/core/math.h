#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <numbers>

namespace tarnwick {

// The build makes GLM zero its vectors, so `Vec3 v;` is (0, 0, 0).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike std::clamp this accepts crossed bounds: the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::max(low, std::min(value, high));
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// Every Lerp clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);

float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// A critically damped spring that takes about `smoothTime` to arrive and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

/// Halves round to the even neighbour.
float Round(float value);
/// The integer forms saturate, and take NaN to 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);

// Angles are in degrees, anticlockwise.

/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// The unit vector at an angle from +x. Exact at quarter turns, so that grid poses stay on the grid.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);
Vec2 Rotated(Vec2 vector, float degrees);

float Dot(Vec2 a, Vec2 b);
float Dot(Vec3 a, Vec3 b);
float Length(Vec2 vector);
float Length(Vec3 vector);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
bool IsFinite(Vec2 vector);
bool IsFinite(Vec3 vector);

inline Vec2 XY(Vec3 vector) { return {vector.x, vector.y}; }
inline Vec3 WithZ(Vec2 vector, float z = 0) { return {vector.x, vector.y, z}; }

/// A rotation as files and messages carry it. The world itself only turns about z.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat FromAngle(float degrees);
    /// The turn about z, in 0..360; 0 for a value that is not finite.
    float Angle() const;

    bool operator==(const Quat&) const = default;
};

/// An axis-aligned box in the plane.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    /// Edges count, here and in Overlaps.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Vec2 ClosestPoint(Vec2 point) const;
    /// Grown by `margin` on each side.
    Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }
    /// The shared area; of size zero when there is none.
    Rect Intersection(const Rect& other) const;
    void Encapsulate(Vec2 point);
    void Encapsulate(const Rect& other);

    bool operator==(const Rect&) const = default;
};

/// A map of the plane onto itself, plus a shift in depth.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec3 origin;

    /// Scales, then turns, then moves.
    static Affine FromPose(Vec3 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    Vec3 Point(Vec3 p) const { return WithZ(Point(XY(p)), origin.z + p.z); }
    /// The box around the mapped corners.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; then only its shift is undone.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace tarnwick
