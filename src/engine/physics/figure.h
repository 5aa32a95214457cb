#pragma once

// Private to the physics module.

#include <box2d/box2d.h>

#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"

namespace tarnwick {

/// Box2D pads every polygon by this much.
inline constexpr float kSkin = b2_polygonRadius;
/// Coordinates and speeds are held within this, where their squares and products still fit a float.
inline constexpr float kWorldLimit = 1e6f;

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
/// False for NaN too.
inline bool IsWithinWorld(Vec2 v) { return std::abs(v.x) <= kWorldLimit && std::abs(v.y) <= kWorldLimit; }

/// Cuts a polygon that does not cross itself into convex ones.
std::vector<ConvexShape> SplitIntoConvex(std::vector<Vec2> outline);

/// An outline as Box2D's shapes, and where it lies. Pieces that Box2D could not take (flat, vast, not finite) are
/// left out.
class Figure {
public:
    struct Hit {
        float fraction = 0;
        Vec2 point;
        Vec2 normal;
    };

    b2Transform frame{{0, 0}, b2Rot(0)};

    Figure() = default;
    explicit Figure(const std::vector<ConvexShape>& outline);
    explicit Figure(const ConvexShape& shape) { Add(shape); }

    int ShapeCount() const { return static_cast<int>(shapes.size()); }
    const b2Shape& Shape(int index) const;
    b2AABB Bounds() const;
    /// The box around one shape where the frame puts it.
    const b2AABB& ShapeBounds(int index) const;

    bool Contains(Vec2 point) const;
    bool Overlaps(const Figure& other) const;
    // Both presume a start outside this figure.
    std::optional<Hit> CastRay(Vec2 origin, Vec2 travel) const;
    std::optional<Hit> CastFigure(const Figure& moving, Vec2 travel) const;

private:
    /// A disc, or a box whose sides run along the axes of the figure's space: the core that its skin or radius
    /// pads, and how far it pads. Other shapes have none.
    struct Core {
        bool box = false;
        b2AABB area{};
        float radius = 0;
    };

    void Add(const ConvexShape& shape);
    /// Where the core of a shape lies in the world, if it has one that stands square there.
    std::optional<b2AABB> PlacedCore(int index) const;

    std::vector<std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape>> shapes;
    std::vector<std::optional<Core>> cores;  // one for each shape
    // The shapes' boxes, for the frame they were worked out at: a still figure is asked about again and again.
    mutable std::vector<b2AABB> shapeBounds;
    mutable b2Transform boundsFrame{{NAN, NAN}, b2Rot(0)};
};

}  // namespace tarnwick
