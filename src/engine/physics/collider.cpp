/*
 * Turns boxes, circles, polygons and edges into convex shapes in world space, and tells the
 * physics world when a collider comes, goes or changes. Bounds and ContainsPoint work on whatever
 * Outline returns, so a new form needs no versions of its own. Enabling and disabling add and
 * remove the collider, while later changes mark its proxy as stale, if it has one.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace tarnwick {
namespace {

// Raised before use, so the first collider gets serial 1.
std::uint64_t collidersMade = 0;

// A disc has a single radius, so under uneven scaling it follows the longer axis: 2 by 3 gives 3.
float LargerScale(const Affine& map) { return std::max(Length(map.xAxis), Length(map.yAxis)); }

std::vector<Vec2> Mapped(std::vector<Vec2> points, Vec2 offset, const Affine& map) {
    // The offset is added before mapping, so it turns and scales with the object.
    for (Vec2& point : points) point = map.Point(point + offset);
    return points;
}

}  // namespace

Collider::Collider() : serial(++collidersMade) {}

Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedBody() const {
    for (Ref<GameObject> object = SceneObject(); object; object = object->Parent()) {
        const auto body = object->GetComponent<Rigidbody>();
        // A disabled body is passed over, and the search goes on among the parents.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Rect Collider::Bounds() const {
    const std::vector<ConvexShape> outline = Outline(SceneObject().WorldMatrix());
    // Starts from a real point so that the rectangle does not stretch to the origin; an empty
    // outline gives a rectangle of no size at the offset.
    const Vec2 start = outline.empty() ? SceneObject().TransformPoint(offset) : outline.front().points.front();
    Rect bounds{start, start};
    for (const ConvexShape& shape : outline) {
        for (Vec2 point : shape.points) bounds.Encapsulate(Rect::FromCenter(point, Vec2(2 * shape.radius)));
    }
    return bounds;
}

bool Collider::ContainsPoint(Vec2 world) const { return Figure(Outline(SceneObject().WorldMatrix())).Contains(world); }

bool Collider::IsTouching(const Collider& other) const {
    // Every touch of a collider names it, so asking about itself would find any.
    return &other != this && proxy && other.proxy && proxy->FindTouch(*other.proxy, trigger || other.trigger);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Collider::OnObjectChanged(ObjectChange change) {
    if (proxy) PhysicsWorld::Get().Invalidate(*proxy, change == ObjectChange::Pose ? Stale::Pose : Stale::All);
}

void Collider::Reshape() {
    if (proxy) PhysicsWorld::Get().Invalidate(*proxy, Stale::All);
}

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : size(size) { SetOffset(offset); }

std::vector<ConvexShape> BoxCollider::Outline(const Affine& map) const {
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    const float scale = LargerScale(map);
    // Limited to half the shorter side: a 4 by 2 box with corner radius 3 gets 1.
    const float radius = std::min({cornerRadius, half.x, half.y});
    // Negated so that a NaN radius also ends in the plain box.
    if (!(radius * scale > kSkin)) {
        return {{Mapped({-half, {half.x, -half.y}, half, {-half.x, half.y}}, Offset(), map)}};
    }

    // Discs at the corners, and between them an octagon that is smaller by its skin, so that the two lie flush.
    const Vec2 inner = half - radius;
    // kSkin is a world length, so it is divided by the scale to be used before mapping.
    const Vec2 outer = half - kSkin / scale;
    std::vector<ConvexShape> shapes;
    std::vector<Vec2> octagon;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 onSide = corner * Vec2(outer.x, inner.y);
        const Vec2 onEnd = corner * Vec2(inner.x, outer.y);
        // Swapping the two points at every other corner keeps the octagon running one way round.
        octagon.push_back(corner.x == corner.y ? onSide : onEnd);
        octagon.push_back(corner.x == corner.y ? onEnd : onSide);

        // A 4 by 2 box with radius 1 has inner (1, 0), so the lower discs would repeat the upper
        // ones; two remain.
        const bool repeated = (inner.x == 0 && corner.x < 0) || (inner.y == 0 && corner.y < 0);
        if (!repeated) shapes.push_back({{map.Point(Offset() + corner * inner)}, radius * scale});
    }
    shapes.push_back({Mapped(std::move(octagon), Offset(), map)});
    return shapes;
}

CircleCollider::CircleCollider(float radius, Vec2 offset) : radius(radius) { SetOffset(offset); }

std::vector<ConvexShape> CircleCollider::Outline(const Affine& map) const {
    return {{{map.Point(Offset())}, std::abs(radius) * LargerScale(map)}};
}

std::vector<ConvexShape> PolygonCollider::Outline(const Affine& map) const {
    return SplitIntoConvex(Mapped(points, Offset(), map));
}

std::vector<ConvexShape> EdgeCollider::Outline(const Affine& map) const {
    const std::vector<Vec2> line = Mapped(points, Offset(), map);
    std::vector<ConvexShape> shapes;
    // The chain stays open, and fewer than two points give no shapes.
    for (std::size_t i = 1; i < line.size(); ++i) shapes.push_back({{line[i - 1], line[i]}});
    return shapes;
}

BoxCollider& AddBoxTrigger(GameObject& object, Vec2 size, Vec2 offset) {
    auto& collider = object.AddComponent<BoxCollider>(size, offset);
    collider.SetTrigger(true);
    return collider;
}

CircleCollider& AddCircleTrigger(GameObject& object, float radius, Vec2 offset) {
    auto& collider = object.AddComponent<CircleCollider>(radius, offset);
    collider.SetTrigger(true);
    return collider;
}

GameObject& Collision::OtherObject() const {
    // A collider on a child object reports the object that holds its body.
    const auto body = other.AttachedBody();
    return body ? body->SceneObject() : other.SceneObject();
}

}  // namespace tarnwick
