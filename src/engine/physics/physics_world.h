#pragma once

// Private to the physics module.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider_grid.h"
#include "engine/physics/figure.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace tarnwick {

/// Two colliders in contact, the older one first.
struct Touch {
    ColliderProxy* first = nullptr;
    ColliderProxy* second = nullptr;
    bool trigger = false;
    std::int64_t lastSeen = 0;  // a step number
    bool entered = false;
    bool ended = false;  // the two pointers are void from then on
    // The count of hearing changes at which neither side had anyone to hear that it stays, or 0: while the count
    // stands, its stay needs no report.
    std::uint64_t quietAt = 0;
    std::vector<ContactPoint> points;  // as the second sees them
};

enum class Stale { No, Pose, All };

/// What the world keeps of an enabled collider.
struct ColliderProxy {
    Collider& collider;
    std::uint64_t serial;

    Stale stale = Stale::No;
    std::int64_t searchedInStep = -1;
    bool needsSearch = false;

    Ref<Rigidbody> body;
    /// From the object's space to that of the figure, which is the body's, or without one the object's unscaled.
    Affine toFigure;
    Figure figure;
    b2AABB bounds{};  // the figure's, as it was last placed
    std::optional<ColliderGrid::Span> gridCells;
    bool inTriggerGrid = false;
    bool vast = false;  // kept among the vast ones instead

    b2Body* holder = nullptr;  // the body's, or a static one of its own
    std::vector<b2Fixture*> fixtures;
    std::vector<Touch*> touches;

    ColliderProxy(Collider& collider, std::uint64_t serial) : collider(collider), serial(serial) {}
    Touch* FindTouch(const ColliderProxy& other, bool trigger) const;
};

/// The box around a body's fixtures, in its own space.
b2AABB SolidExtent(b2Body& body);

/// Box2D's world holds the bodies and their solid colliders. Every collider is also in a grid of our own, one for
/// solids and one for triggers, which serve queries and find trigger overlaps: Box2D would report none between
/// bodies that are not dynamic. Colliders that span much of a level (the ground, the camera's bounds, a pit) are kept
/// in short lists beside them, where they would fill a great many cells.
/// Changes are only noted as they happen and carried out by Sync, so whatever stands still costs next to nothing.
class PhysicsWorld : private b2ContactFilter, private b2ContactListener {
public:
    static PhysicsWorld& Get();
    static void Reset();

    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Invalidate(ColliderProxy& proxy, Stale stale);
    void Invalidate(Rigidbody& body);
    void Sync();

    void Step();

    /// The colliders that pass `filter` and may reach into `area`, oldest first.
    std::vector<ColliderProxy*> Near(const b2AABB& area, const QueryFilter& filter) const;
    /// The same, in no order and with nothing gathered: `visit(proxy)` answers whether to go on.
    template <class Visit>
    void VisitNear(const b2AABB& area, const QueryFilter& filter, Visit&& visit) const {
        // Boxes are met with the margin that Box2D keeps around those in its own tree.
        VisitAround(area, b2_aabbExtension, filter, true, filter.triggers, visit);
    }

    bool LayersMeet(int first, int second) const { return (matrix.at(first) & MaskOf(second)) != 0; }
    void SetLayersMeet(int first, int second, bool meet);
    static bool IsIgnored(const Collider& first, const Collider& second);
    void SetIgnored(Collider& first, Collider& second, bool ignore);

private:
    void InvalidateCollidersBelow(const GameObject& object);
    /// Into a grid, or among the vast ones.
    void Place(ColliderProxy& proxy);
    void Unplace(ColliderProxy& proxy);
    void Refresh(ColliderProxy& proxy);
    void BuildFixtures(ColliderProxy& proxy);
    void DropFixtures(ColliderProxy& proxy);

    // Most pieces stand still on kinematic bodies: one that is at rest, and that Box2D already holds at rest
    // (`settled`), is passed over here and in ApplyMotion. Game code may write any setting at any moment, so the
    // test is made afresh every step.
    static bool IsAtRest(const Rigidbody& body) {
        return (body.type != BodyType::Dynamic || body.lockPosition) && body.velocity == Vec2(0) &&
               body.angularVelocity == 0 && !body.targetPosition && !body.targetRotation;
    }
    static void PrepareForStep(Rigidbody& body);
    void ApplyMotion();
    void PutInOrder();

    bool Meet(const ColliderProxy& first, const ColliderProxy& second) const;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    bool IsBuriedCorner(b2Fixture& polygon, Vec2 corner, Vec2 normal, const ColliderProxy& visitor) const;

    void FindCollisions();
    void FindTriggerOverlaps();
    Touch& See(ColliderProxy& one, ColliderProxy& other, bool trigger);
    bool Lasts(const Touch& touch) const;
    void ReportTouches();
    /// Says whether anything on either side may have heard it.
    static bool Report(Touch& touch, ContactPhase phase);
    /// Whether a touch that nobody heard stay is still unheard: nothing on either side has changed what it hears.
    static bool StaysQuiet(const Touch& touch);

    /// Offers what may reach within `margin` of `area`.
    template <class Visit>
    void VisitAround(const b2AABB& area, float margin, const QueryFilter& filter, bool solids, bool triggers,
                     Visit& visit) const;

    b2World world;
    // Solids and triggers apart (by IsTrigger, as an index): most searches want only one kind.
    std::array<ColliderGrid, 2> grids;
    std::array<std::vector<ColliderProxy*>, 2> vast;
    std::array<LayerMask, kLayerCount> matrix{};
    std::int64_t step = 0;

    std::vector<Rigidbody*> bodies;
    std::vector<Rigidbody*> bodiesInMotion;  // of this step, in the order of `bodies`
    /// ApplyMotion's own, kept for its room: where an object goes, in the order that `order` gives.
    struct Move {
        GameObject* object;
        std::optional<Vec2> position;
        std::optional<float> rotation;
        int order;
    };
    std::vector<Move> moves;
    std::vector<Move> ordered;
    std::vector<std::size_t> places;
    std::vector<Ref<Rigidbody>> staleBodies;
    std::vector<Ref<Collider>> staleColliders;
    std::vector<Ref<Collider>> collidersToSearch;
    std::vector<Ref<Collider>> searchedColliders;  // FindTriggerOverlaps' own, kept for its room
    std::vector<std::unique_ptr<Touch>> touches;   // in the order of reporting
    bool touchesAdded = false;
    // FindTriggerOverlaps' own, kept for their room: the colliders of one search, and what each of them (by its
    // place among them) overlaps.
    std::vector<ColliderProxy*> searchGroup;
    std::vector<std::pair<std::size_t, ColliderProxy*>> overlapping;
};

template <class Visit>
void PhysicsWorld::VisitAround(const b2AABB& area, float margin, const QueryFilter& filter, bool solids, bool triggers,
                               Visit& visit) const {
    const auto offer = [&](ColliderProxy* proxy) {
        const bool onLayer = (filter.layers & MaskOf(proxy->collider.SceneObject().Layer())) != 0;
        return !onLayer || !(filter.triggers || !proxy->collider.IsTrigger()) || visit(proxy);
    };
    const b2Vec2 pad(margin, margin);
    const b2AABB padded{area.lowerBound - pad, area.upperBound + pad};
    for (const bool ofTriggers : {false, true}) {
        if (!(ofTriggers ? triggers : solids)) continue;
        if (!grids[ofTriggers].Visit(padded, offer)) return;
        for (ColliderProxy* proxy : vast[ofTriggers]) {
            if (b2TestOverlap(padded, proxy->bounds) && !offer(proxy)) return;
        }
    }
}

}  // namespace tarnwick
