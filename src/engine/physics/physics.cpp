#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace tarnwick {
namespace {

/// Stands in for a cast without a limit.
constexpr float kLongestCast = 10000;

/// The path of a cast.
struct Sweep {
    Vec2 origin;
    Vec2 direction;
    float length;

    Sweep(Vec2 origin, Vec2 way, float limit)
        : origin(origin),
          direction(IsFinite(way) ? Normalized(way) : Vec2(0)),
          length(limit > 0 && direction != Vec2(0) ? std::min(limit, kLongestCast) : 0) {}

    Vec2 Travel() const { return direction * length; }
};

/// Calls `visit` for each collider that passes `filter` and may reach into `area`, in no order.
void VisitCandidates(const b2AABB& area, const QueryFilter& filter, const auto& visit) {
    if (!area.IsValid()) return;
    PhysicsWorld::Get().Sync();
    PhysicsWorld::Get().VisitNear(area, filter, [&](ColliderProxy* proxy) {
        visit(*proxy);
        return true;
    });
}

// Searches pad their boxes (the tree fattens its own, and the rest are met as if fattened too), so much of what
// they offer lies clear of a cast. A look at the collider's kept box spares the exact test; the margin is wider than
// the closeness at which Box2D reports a shape cast's hit.
constexpr float kBoxMargin = 0.01f;

bool BoxesMeet(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x + kBoxMargin && b.lowerBound.x <= a.upperBound.x + kBoxMargin &&
           a.lowerBound.y <= b.upperBound.y + kBoxMargin && b.lowerBound.y <= a.upperBound.y + kBoxMargin;
}

/// Whether the segment from `origin` over `travel` passes through the box, by its entry and exit along each axis.
bool SegmentMeetsBox(Vec2 origin, Vec2 travel, const b2AABB& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = (axis ? box.lowerBound.y : box.lowerBound.x) - kBoxMargin;
        const float high = (axis ? box.upperBound.y : box.upperBound.x) + kBoxMargin;
        if (travel[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high) return false;
            continue;
        }
        float near = (low - origin[axis]) / travel[axis], far = (high - origin[axis]) / travel[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Nearest first, and among hits at one distance the oldest collider first. `visitCandidates(visit)` offers what
/// the cast may meet.
std::vector<CastHit> Cast(const Sweep& sweep, const QueryFilter& filter, const auto& visitCandidates,
                          const auto& startsIn, const auto& firstHit) {
    // Kept for its room: casts come many times a step, and none is made within another.
    static std::vector<std::pair<CastHit, std::uint64_t>> found;
    found.clear();
    visitCandidates([&](ColliderProxy& proxy) {
        if (startsIn(proxy.figure)) {
            if (!filter.startInside && sweep.length > 0) return;
            found.push_back({{proxy.collider, sweep.origin, -sweep.direction, sweep.origin, 0, 0}, proxy.serial});
        } else if (const auto hit = sweep.length > 0 ? firstHit(proxy.figure) : std::nullopt) {
            found.push_back({{proxy.collider, hit->point, hit->normal, sweep.origin + sweep.Travel() * hit->fraction,
                              hit->fraction * sweep.length, hit->fraction},
                             proxy.serial});
        }
    });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first.distance, a.second) < std::pair(b.first.distance, b.second);
    });
    std::vector<CastHit> hits;
    hits.reserve(found.size());
    for (auto& [hit, serial] : found) hits.push_back(std::move(hit));
    found.clear();  // lets go of the colliders' Refs at once
    return hits;
}

CastHit First(const std::vector<CastHit>& hits) { return hits.empty() ? CastHit{} : hits.front(); }

Figure FigureOf(const OrientedBox& box) {
    if (!IsFinite(box.size) || !std::isfinite(box.angle)) return {};
    // A box without an area still finds what lies under it.
    const Vec2 half{std::max(std::abs(box.size.x) / 2, kSkin / 2), std::max(std::abs(box.size.y) / 2, kSkin / 2)};
    ConvexShape shape{{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    for (Vec2& corner : shape.points) corner = box.center + Rotated(corner, box.angle);
    return Figure(shape);
}

/// Oldest first.
std::vector<Ref<Collider>> Overlapping(const Figure& figure, const QueryFilter& filter) {
    std::vector<ColliderProxy*> touched;
    VisitCandidates(figure.Bounds(), filter, [&](ColliderProxy& proxy) {
        if (figure.Overlaps(proxy.figure)) touched.push_back(&proxy);
    });
    std::sort(touched.begin(), touched.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    std::vector<Ref<Collider>> found;
    found.reserve(touched.size());
    for (ColliderProxy* proxy : touched) found.emplace_back(proxy->collider);
    return found;
}

}  // namespace

CastHit Physics::Raycast(Vec2 origin, Vec2 direction, float length, QueryFilter filter) {
    return First(RaycastAll(origin, direction, length, filter));
}

std::vector<CastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, QueryFilter filter) {
    if (!IsWithinWorld(origin)) return {};
    const Sweep sweep(origin, direction, length);
    b2AABB area{ToBox2D(origin), ToBox2D(origin)};
    area.Combine(area, {ToBox2D(origin + sweep.Travel()), ToBox2D(origin + sweep.Travel())});
    const auto visitOnTheWay = [&](const auto& visit) {
        const auto onTheWay = [&](ColliderProxy& proxy) {
            if (SegmentMeetsBox(origin, sweep.Travel(), proxy.bounds)) visit(proxy);
        };
        VisitCandidates(area, filter, onTheWay);
    };
    return Cast(
        sweep, filter, visitOnTheWay, [&](const Figure& target) { return target.Contains(origin); },
        [&](const Figure& target) { return target.CastRay(origin, sweep.Travel()); });
}

CastHit Physics::BoxCast(const OrientedBox& box, Vec2 direction, float length, QueryFilter filter) {
    return First(BoxCastAll(box, direction, length, filter));
}

std::vector<CastHit> Physics::BoxCastAll(const OrientedBox& box, Vec2 direction, float length, QueryFilter filter) {
    const Figure figure = FigureOf(box);
    const Sweep sweep(box.center, direction, length);
    b2AABB area = figure.Bounds();
    const b2Vec2 travel = ToBox2D(sweep.Travel());
    area.Combine(area, {area.lowerBound + travel, area.upperBound + travel});
    const auto visitOnTheWay = [&](const auto& visit) {
        VisitCandidates(area, filter, [&](ColliderProxy& proxy) {
            if (BoxesMeet(area, proxy.bounds)) visit(proxy);
        });
    };
    return Cast(
        sweep, filter, visitOnTheWay, [&](const Figure& target) { return target.Overlaps(figure); },
        [&](const Figure& target) { return target.CastFigure(figure, sweep.Travel()); });
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    for (const CastHit& hit : RaycastAll(point, {0, 0}, 0, filter)) found.push_back(hit.collider);
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    return Overlapping(Figure(ConvexShape{{center}, radius}), filter);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const OrientedBox& box, QueryFilter filter) {
    return Overlapping(FigureOf(box), filter);
}

std::vector<Ref<Collider>> Physics::OverlapCollider(const Collider& collider, QueryFilter filter) {
    auto found = Overlapping(Figure(collider.Outline(collider.SceneObject().WorldMatrix())), filter);
    std::erase(found, &collider);
    return found;
}

void Physics::SetLayersMeet(int first, int second, bool meet) {
    PhysicsWorld::Get().SetLayersMeet(first, second, meet);
}

bool Physics::LayersMeet(int first, int second) { return PhysicsWorld::Get().LayersMeet(first, second); }

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    PhysicsWorld::Get().SetIgnored(first, second, ignore);
}

bool Physics::IsIgnored(const Collider& first, const Collider& second) {
    return PhysicsWorld::IsIgnored(first, second);
}

void Physics::Step() { PhysicsWorld::Get().Step(); }

void Physics::Reset() { PhysicsWorld::Reset(); }

}  // namespace tarnwick
