#pragma once

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"

namespace tarnwick {

class Collider;

/// What a query sees. The contact matrix and ignored pairs play no part in it.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool triggers = true;
    /// Whether a cast reports a collider that it starts in, at distance 0, or passes over it.
    bool startInside = true;
};

struct CastHit {
    Ref<Collider> collider;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    /// Where the ray's tip or the box's centre was at the hit.
    Vec2 centroid{0, 0};
    float distance = 0;
    /// The distance as a share of the cast's length.
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// A box that is turned by `angle` degrees about its centre.
struct OrientedBox {
    Vec2 center;
    Vec2 size;
    float angle = 0;
};

/// Queries and settings of the one physical world. A query sees every change made before it.
/// Boxes less than 0.02 apart count as overlapping.
class Physics {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    // Casts give each collider once, nearest first. A direction need not have length 1; without one, or with a length
    // of 0, a cast is an overlap test.

    static CastHit Raycast(Vec2 origin, Vec2 direction, float length = INFINITY, QueryFilter filter = {});
    static std::vector<CastHit> RaycastAll(Vec2 origin, Vec2 direction, float length = INFINITY,
                                           QueryFilter filter = {});
    static CastHit BoxCast(const OrientedBox& box, Vec2 direction, float length, QueryFilter filter = {});
    static std::vector<CastHit> BoxCastAll(const OrientedBox& box, Vec2 direction, float length,
                                           QueryFilter filter = {});

    // Overlaps come in the order in which the colliders were made.

    static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, QueryFilter filter = {});
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    static std::vector<Ref<Collider>> OverlapBox(const OrientedBox& box, QueryFilter filter = {});
    /// Everything but `collider` itself, which need not be enabled.
    static std::vector<Ref<Collider>> OverlapCollider(const Collider& collider, QueryFilter filter = {});

    /// Whether colliders on two layers make contact. At first all do.
    static void SetLayersMeet(int first, int second, bool meet);
    static bool LayersMeet(int first, int second);
    /// Holds until it is undone, also while either collider is off.
    static void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);
    static bool IsIgnored(const Collider& first, const Collider& second);

private:
    friend class Engine;
    static void Step();
    static void Reset();
};

}  // namespace tarnwick
