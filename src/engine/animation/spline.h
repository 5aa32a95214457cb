#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A smooth line through points (a uniform Catmull-Rom curve), measured along its length so that a
/// distance names one place on it. A closed one comes back to its first point and goes round again.
class Spline {
public:
    Spline() = default;
    /// Needs two points or more; with fewer it is a single point.
    Spline(std::vector<Vec2> points, bool closed);

    float Length() const { return lengths.empty() ? 0 : lengths.back(); }
    bool Closed() const { return closed; }
    const std::vector<Vec2>& Points() const { return points; }

    /// Beyond the ends a closed line wraps round and an open one stops at its end.
    Vec2 PointAt(float distance) const;
    /// The way it runs there, of length 1 (or zero on a single point).
    Vec2 TangentAt(float distance) const;

private:
    /// The sample before `distance` and how far towards the next one it lies.
    std::pair<std::size_t, float> Locate(float distance) const;

    std::vector<Vec2> points;
    bool closed = false;
    /// The curve sampled finely, with the length run from the start to each sample.
    std::vector<Vec2> samples;
    std::vector<float> lengths;
};

/// A line laid out in the space of its object, so that it moves with it.
class SplinePath : public Component {
public:
    Spline spline;

    Vec2 WorldPointAt(float distance) const;
    Vec2 WorldTangentAt(float distance) const;
};

/// Puts its object at a distance along a path, and turns it to the way the path runs. A body on the object is moved
/// as physics moves bodies, so that what it carries comes along.
class SplineFollower : public Component {
public:
    Ref<SplinePath> path;
    float travelled = 0;
    /// Turns the object to the path; a follower going left is mirrored instead of turned upside down.
    bool followRotation = true;

    /// Moves to `distance` at once.
    void SetDistance(float distance);
    Vec2 Position() const;
    /// Degrees, and whether it faces left.
    std::pair<float, bool> Heading() const;
};

}  // namespace tarnwick
