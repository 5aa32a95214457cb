/*
 * Turns outlines into Box2D shapes and answers questions about them directly, with no Box2D world
 * involved. Concave outlines are first cut into convex pieces, and Add then turns a piece into a
 * shape and stores its core at the same index. Queries place the shapes by the public frame as it
 * stands at the call, so a figure can be moved between questions without being rebuilt. Overlaps
 * goes from cheap tests to the exact one, while the casts try the shapes in turn and keep the
 * nearest hit.
 */
#include "engine/physics/figure.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return b2Cross(ToBox2D(b - a), ToBox2D(c - b)); }

// Sums a fan of triangles around the first point, positive when the outline runs anticlockwise.
// For (0,0), (2,0), (2,1), (0,1) the two turns give 2 + 2, so the area is 2. Fewer than three
// points give 0.
float SignedArea(const std::vector<Vec2>& points) {
    float twice = 0;
    for (std::size_t i = 2; i < points.size(); ++i) twice += Turn(points[0], points[i - 1], points[i]);
    return twice / 2;
}

/// Drops repeated points and makes the outline run anticlockwise.
void Tidy(std::vector<Vec2>& points) {
    const auto close = [](Vec2 a, Vec2 b) { return Distance(a, b) < b2_linearSlop; };
    points.erase(std::unique(points.begin(), points.end(), close), points.end());
    // The last and first points are neighbours in the outline but not in the vector, so
    // std::unique misses them. An outline that repeats its start to close itself loses that repeat
    // here.
    if (points.size() > 1 && close(points.front(), points.back())) points.pop_back();
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
}

// Holds copies, so it outlives a change to the outline. The outline must not be empty, and should
// run anticlockwise for the tests to hold.
struct Corner {
    Vec2 before, at, after;

    Corner(const std::vector<Vec2>& points, std::size_t i)
        : before(points[(i + points.size() - 1) % points.size()]),
          at(points[i]),
          after(points[(i + 1) % points.size()]) {}

    bool IsConvex() const { return Turn(before, at, after) >= 0; }
    // A point on a side counts as enclosed, so an ear that would touch the rest of the outline
    // there is refused. The corner's own three points are left out by value.
    bool Encloses(Vec2 point) const {
        if (point == before || point == at || point == after) return false;
        return Turn(before, at, point) >= 0 && Turn(at, after, point) >= 0 && Turn(after, before, point) >= 0;
    }
};

// Left turns throughout prove convexity only for an outline that does not cross itself. An empty
// one passes, which ends the loop in SplitIntoConvex.
bool IsConvex(const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!Corner(points, i).IsConvex()) return false;
    }
    return true;
}

/// A corner that can be cut off without touching the rest.
std::optional<std::size_t> FindEar(const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Corner corner(points, i);
        const auto enclosed = [&](Vec2 point) { return corner.Encloses(point); };
        if (corner.IsConvex() && std::none_of(points.begin(), points.end(), enclosed)) return i;
    }
    return std::nullopt;
}

/// Filled in by hand, because b2PolygonShape::Set aborts the program on a sliver.
std::optional<b2PolygonShape> MakePolygon(std::vector<Vec2> points) {
    Tidy(points);
    // Tidy has already made the area positive or zero, so the threshold only drops slivers.
    // Convexity is not checked here; the pieces must bring it.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices || SignedArea(points) < 1e-6f) return std::nullopt;

    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(points.size());
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 along = Normalized(Corner(points, i).after - points[i]);
        polygon.m_vertices[i] = ToBox2D(points[i]);
        // The side to the next corner, turned a quarter clockwise, points outwards because the
        // outline is anticlockwise: a bottom side along (1, 0) gets (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
        polygon.m_centroid += ToBox2D(points[i] / static_cast<float>(polygon.m_count));
    }
    return polygon;
}

// On a tie the earlier hit stays.
void KeepNearer(std::optional<Figure::Hit>& nearest, const Figure::Hit& hit) {
    if (!nearest || hit.fraction < nearest->fraction) nearest = hit;
}

}  // namespace

std::vector<ConvexShape> SplitIntoConvex(std::vector<Vec2> outline) {
    Tidy(outline);
    std::vector<ConvexShape> shapes;
    // Each round cuts one triangle and removes its tip, so the loop ends. The L (0,0), (2,0),
    // (2,1), (1,1), (1,2), (0,2) loses (2,0), then (2,1), and leaves a convex piece of four
    // points.
    while (outline.size() > b2_maxPolygonVertices || !IsConvex(outline)) {
        const auto ear = FindEar(outline);
        // An outline that crosses itself may have no ear; the pieces cut so far are then the whole
        // answer.
        if (!ear) return shapes;
        const Corner corner(outline, *ear);
        shapes.push_back({{corner.before, corner.at, corner.after}});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    if (outline.size() >= 3) shapes.push_back({std::move(outline)});
    return shapes;
}

Figure::Figure(const std::vector<ConvexShape>& outline) {
    for (const ConvexShape& shape : outline) Add(shape);
}

// Every path must push to both shapes and cores or to neither, since they share an index. The
// radius is used for discs alone. A piece without points gets past the range check and is dropped
// by MakePolygon.
void Figure::Add(const ConvexShape& shape) {
    const std::vector<Vec2>& points = shape.points;
    if (!std::all_of(points.begin(), points.end(), IsWithinWorld) || !IsWithinWorld(Vec2(shape.radius))) return;

    if (points.size() == 1) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(points[0]);
        circle.m_radius = shape.radius;
        if (shape.radius <= 0) return;
        shapes.emplace_back(circle);
        cores.push_back(Core{false, {circle.m_p, circle.m_p}, circle.m_radius});
    } else if (points.size() == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2D(points[0]), ToBox2D(points[1]));
        if (Distance(points[0], points[1]) <= b2_linearSlop) return;
        shapes.emplace_back(edge);
        cores.emplace_back();
    } else if (const auto polygon = MakePolygon(points)) {
        shapes.emplace_back(*polygon);
        const auto& corners = polygon->m_vertices;
        bool square = polygon->m_count == 4;
        b2AABB area{corners[0], corners[0]};
        for (int i = 0; i < polygon->m_count && square; ++i) {
            const b2Vec2 next = corners[(i + 1) % polygon->m_count];
            // Compared exactly, so a slightly turned box gets no core. The loop then stops with
            // the area incomplete, which does no harm as it is not stored.
            square = corners[i].x == next.x || corners[i].y == next.y;
            area.lowerBound = b2Min(area.lowerBound, corners[i]);
            area.upperBound = b2Max(area.upperBound, corners[i]);
        }
        cores.push_back(square ? std::optional(Core{true, area, polygon->m_radius}) : std::nullopt);
    }
}

std::optional<b2AABB> Figure::PlacedCore(int index) const {
    const std::optional<Core>& core = cores[index];
    if (!core) return std::nullopt;
    // A disc's area holds its centre twice, and turning the frame leaves it a disc, so it has a
    // core at any angle.
    if (!core->box) {
        const b2Vec2 center = b2Mul(frame, core->area.lowerBound);
        return b2AABB{center, center};
    }
    // Turned a little or a quarter, a box no longer lies exactly along the axes.
    if (frame.q.s != 0 || frame.q.c != 1) return std::nullopt;
    return b2AABB{core->area.lowerBound + frame.p, core->area.upperBound + frame.p};
}

const b2Shape& Figure::Shape(int index) const {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, shapes[index]);
}

b2AABB Figure::Bounds() const {
    b2AABB bounds{frame.p, frame.p};
    // The first shape replaces the starting point, so the frame's position counts only for a
    // figure without shapes.
    for (int i = 0; i < ShapeCount(); ++i) bounds.Combine(i == 0 ? ShapeBounds(i) : bounds, ShapeBounds(i));
    return bounds;
}

const b2AABB& Figure::ShapeBounds(int index) const {
    const auto same = [](const b2Transform& a, const b2Transform& b) {
        return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
    };
    // The frame can be assigned from outside without notice, so it is compared on each call. The
    // NaN it starts from equals nothing, which forces the first computation. The returned box
    // holds only until the next refresh.
    if (!same(frame, boundsFrame) || shapeBounds.size() != shapes.size()) {
        shapeBounds.resize(shapes.size());
        for (int i = 0; i < ShapeCount(); ++i) Shape(i).ComputeAABB(&shapeBounds[i], frame, 0);
        boundsFrame = frame;
    }
    return shapeBounds.at(index);
}

// Box2D's segments contain no point, so a figure of segments answers false.
bool Figure::Contains(Vec2 point) const {
    for (int i = 0; i < ShapeCount(); ++i) {
        if (Shape(i).TestPoint(frame, ToBox2D(point))) return true;
    }
    return false;
}

namespace {

/// Whether the middle of where the two shapes' boxes cross lies within both, a sure sign that they overlap.
bool MeetAtTheMiddleOfTheirBoxes(const b2Shape& one, const b2Transform& oneFrame, const b2AABB& a, const b2Shape& other,
                                 const b2Transform& otherFrame, const b2AABB& b) {
    // Ranges 0 to 4 and 3 to 6 cross from 3 to 4, with the middle at 3.5. For boxes that lie apart
    // the middle falls in the gap, outside both. A false answer settles nothing.
    const b2Vec2 middle = 0.5f * (b2Max(a.lowerBound, b.lowerBound) + b2Min(a.upperBound, b.upperBound));
    return one.TestPoint(oneFrame, middle) && other.TestPoint(otherFrame, middle);
}

}  // namespace

bool Figure::Overlaps(const Figure& other) const {
    // Most triggers are boxes that stand square, or discs. Two such shapes are settled by the gap between their
    // cores, as the exact test settles it: apart by no more than their two skins and a hair.
    bool settled = true;
    for (int i = 0; i < ShapeCount(); ++i) {
        const std::optional<b2AABB> a = PlacedCore(i);
        for (int j = 0; j < other.ShapeCount(); ++j) {
            const std::optional<b2AABB> b = a ? other.PlacedCore(j) : std::nullopt;
            if (!b) {
                // The search goes on, because a later pair may still prove an overlap cheaply.
                settled = false;
                continue;
            }
            const float dx = std::max({a->lowerBound.x - b->upperBound.x, b->lowerBound.x - a->upperBound.x, 0.0f});
            const float dy = std::max({a->lowerBound.y - b->upperBound.y, b->lowerBound.y - a->upperBound.y, 0.0f});
            if (dx == 0 && dy == 0) return true;
            const float gap = std::sqrt(dx * dx + dy * dy);
            const float skins = cores[i]->radius + other.cores[j]->radius;
            // Discs of radius 0.5 overlap with centres 0.9 apart, but at 1.2 a gap of 0.2 remains.
            // This must keep to the rule of b2TestOverlap, or the answer would depend on which
            // path a pair takes.
            if (!(gap > skins && gap > b2_epsilon) || gap - skins < 10 * b2_epsilon) return true;
        }
    }
    if (settled) return false;

    // The rest: nearly every overlap asked about is a deep one that held a step before as well. A point inside both
    // settles it for a fraction of the exact test, and with its answer.
    const auto unsettled = [&](int i, int j) { return !PlacedCore(i) || !other.PlacedCore(j); };
    for (int i = 0; i < ShapeCount(); ++i) {
        for (int j = 0; j < other.ShapeCount(); ++j) {
            if (unsettled(i, j) && MeetAtTheMiddleOfTheirBoxes(Shape(i), frame, ShapeBounds(i), other.Shape(j),
                                                               other.frame, other.ShapeBounds(j))) {
                return true;
            }
        }
    }
    // The exact test runs last, and skips pairs that their cores have already shown to be apart.
    for (int i = 0; i < ShapeCount(); ++i) {
        for (int j = 0; j < other.ShapeCount(); ++j) {
            if (unsettled(i, j) && b2TestOverlap(&Shape(i), 0, &other.Shape(j), 0, frame, other.frame)) return true;
        }
    }
    return false;
}

std::optional<Figure::Hit> Figure::CastRay(Vec2 origin, Vec2 travel) const {
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + travel), 1};
    std::optional<Hit> nearest;
    for (int i = 0; i < ShapeCount(); ++i) {
        b2RayCastOutput result;
        if (!Shape(i).RayCast(&result, ray, frame, 0)) continue;
        // The fraction is a share of the travel: 0.25 of (8, 0) from (1, 0) hits at (3, 0).
        KeepNearer(nearest, {result.fraction, origin + travel * result.fraction, FromBox2D(result.normal)});
    }
    return nearest;
}

std::optional<Figure::Hit> Figure::CastFigure(const Figure& moving, Vec2 travel) const {
    b2ShapeCastInput cast;
    // This figure stands still as A while the other travels as B. The frames and the travel are
    // the same for all pairs, so they are set once.
    cast.transformA = frame;
    cast.transformB = moving.frame;
    cast.translationB = ToBox2D(travel);

    std::optional<Hit> nearest;
    for (int i = 0; i < ShapeCount(); ++i) {
        for (int j = 0; j < moving.ShapeCount(); ++j) {
            cast.proxyA.Set(&Shape(i), 0);
            cast.proxyB.Set(&moving.Shape(j), 0);
            b2ShapeCastOutput result;
            // Box2D reports no hit for a pair that overlaps at the start, so a caller has to ask
            // Overlaps first.
            if (!b2ShapeCast(&result, &cast)) continue;
            KeepNearer(nearest, {result.lambda, FromBox2D(result.point), FromBox2D(result.normal)});
        }
    }
    return nearest;
}

}  // namespace tarnwick
