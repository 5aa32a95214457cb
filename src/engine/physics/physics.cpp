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

std::vector<ColliderProxy*> Candidates(const b2AABB& area, const QueryFilter& filter) {
    if (!area.IsValid()) return {};
    PhysicsWorld::Get().Sync();
    return PhysicsWorld::Get().Near(area, filter);
}

std::vector<CastHit> Cast(const Sweep& sweep, b2AABB area, const QueryFilter& filter, const auto& startsIn,
                          const auto& firstHit) {
    const b2Vec2 travel = ToBox2D(sweep.Travel());
    area.Combine(area, {area.lowerBound + travel, area.upperBound + travel});

    std::vector<CastHit> hits;
    for (ColliderProxy* proxy : Candidates(area, filter)) {
        if (startsIn(proxy->figure)) {
            if (!filter.startInside && sweep.length > 0) continue;
            hits.push_back({proxy->collider, sweep.origin, -sweep.direction, sweep.origin, 0, 0});
        } else if (const auto hit = sweep.length > 0 ? firstHit(proxy->figure) : std::nullopt) {
            hits.push_back({proxy->collider, hit->point, hit->normal, sweep.origin + sweep.Travel() * hit->fraction,
                            hit->fraction * sweep.length, hit->fraction});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

CastHit First(const std::vector<CastHit>& hits) { return hits.empty() ? CastHit{} : hits.front(); }

Figure FigureOf(const OrientedBox& box) {
    if (!IsFinite(box.size) || !std::isfinite(box.angle)) return {};
    // A box without an area still finds what lies under it.
    const Vec2 half{std::max(std::abs(box.size.x) / 2, kSkin / 2), std::max(std::abs(box.size.y) / 2, kSkin / 2)};
    ConvexShape shape{{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    for (Vec2& corner : shape.points) corner = box.center + Rotated(corner, box.angle);
    return Figure({shape});
}

std::vector<Ref<Collider>> Overlapping(const Figure& figure, const QueryFilter& filter) {
    std::vector<Ref<Collider>> found;
    for (ColliderProxy* proxy : Candidates(figure.Bounds(), filter)) {
        if (figure.Overlaps(proxy->figure)) found.emplace_back(proxy->collider);
    }
    return found;
}

}  // namespace

CastHit Physics::Raycast(Vec2 origin, Vec2 direction, float length, QueryFilter filter) {
    return First(RaycastAll(origin, direction, length, filter));
}

std::vector<CastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, QueryFilter filter) {
    if (!IsWithinWorld(origin)) return {};
    const Sweep sweep(origin, direction, length);
    return Cast(
        sweep, {ToBox2D(origin), ToBox2D(origin)}, filter,
        [&](const Figure& target) { return target.Contains(origin); },
        [&](const Figure& target) { return target.CastRay(origin, sweep.Travel()); });
}

CastHit Physics::BoxCast(const OrientedBox& box, Vec2 direction, float length, QueryFilter filter) {
    return First(BoxCastAll(box, direction, length, filter));
}

std::vector<CastHit> Physics::BoxCastAll(const OrientedBox& box, Vec2 direction, float length, QueryFilter filter) {
    const Figure figure = FigureOf(box);
    const Sweep sweep(box.center, direction, length);
    return Cast(
        sweep, figure.Bounds(), filter, [&](const Figure& target) { return target.Overlaps(figure); },
        [&](const Figure& target) { return target.CastFigure(figure, sweep.Travel()); });
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    for (const CastHit& hit : RaycastAll(point, {0, 0}, 0, filter)) found.push_back(hit.collider);
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    return Overlapping(Figure({ConvexShape{{center}, radius}}), filter);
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
