#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Rigidbody;
struct ColliderProxy;

/// A piece of an outline: a disc (one point and a radius), a segment (two points) or a convex polygon of up to eight.
struct ConvexShape {
    std::vector<Vec2> points;
    float radius = 0;
};

/// The outline of an object for contacts and queries, while it is enabled. It follows the object's pose and scale, and
/// belongs to the nearest Rigidbody at or above the object; without one it is immovable scenery.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing. It reports every collider that it overlaps, whether or not either has a body, except
    /// those of its own object and its own body.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { Change(trigger, value); }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Change(offset, value); }
    /// Two surfaces rub by the geometric mean of their frictions, and bounce by the larger bounciness.
    float Friction() const { return friction; }
    void SetFriction(float value) { Change(friction, value); }
    float Bounciness() const { return bounciness; }

    Ref<Rigidbody> AttachedBody() const;
    /// In the world; also right while the collider is off, and in a prototype.
    Rect Bounds() const;
    bool ContainsPoint(Vec2 world) const;
    /// Whether the last physics step reported a contact between the two.
    bool IsTouching(const Collider& other) const;

    /// The outline after `map`, which starts from the object's own space.
    virtual std::vector<ConvexShape> Outline(const Affine& map) const = 0;

protected:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Reshape();
    }

private:
    friend class PhysicsWorld;

    int ExecutionOrder() const final { return kEngineOrder; }
    void Awake() final { WatchObject(); }
    void OnEnable() final;
    void OnDisable() final;
    void OnObjectChanged(ObjectChange change) final;
    void Reshape();

    bool trigger = false;
    Vec2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0;

    std::uint64_t serial;  // orders contact reports
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<ColliderProxy> proxy;  // while enabled
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {0, 0});

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }
    void SetCornerRadius(float value) { Change(cornerRadius, value); }

    std::vector<ConvexShape> Outline(const Affine& map) const override;

private:
    Vec2 size;
    float cornerRadius = 0;
};

/// Stays a circle under an uneven scale, by the larger factor.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {0, 0});

    void SetRadius(float value) { Change(radius, value); }

    std::vector<ConvexShape> Outline(const Affine& map) const override;

private:
    float radius;
};

/// A filled outline in either direction. It may be concave, but must not cross itself.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { Change(points, std::move(value)); }

    std::vector<ConvexShape> Outline(const Affine& map) const override;

private:
    std::vector<Vec2> points;
};

/// An open line, solid from both sides.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { Change(points, std::move(value)); }

    std::vector<ConvexShape> Outline(const Affine& map) const override;

private:
    std::vector<Vec2> points;
};

BoxCollider& AddBoxTrigger(GameObject& object, Vec2 size, Vec2 offset = {0, 0});
CircleCollider& AddCircleTrigger(GameObject& object, float radius, Vec2 offset = {0, 0});

struct ContactPoint {
    Vec2 point;
    /// Points from the other collider towards one's own.
    Vec2 normal;
};

/// A contact between two solid colliders, of which at least one belongs to a dynamic body.
struct Collision {
    Collider& own;
    Collider& other;
    /// Empty when the contact ends.
    std::vector<ContactPoint> points;

    /// The object of the other's body, or without one the other's own.
    GameObject& OtherObject() const;
};

}  // namespace tarnwick
