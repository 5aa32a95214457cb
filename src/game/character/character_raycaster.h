#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Character;

/// A button that sinks under a character's weight: the rays let it sink, rather than hold the character above it.
class SinksUnderCharacter {
public:
    virtual ~SinksUnderCharacter() = default;
};

/// A fan of parallel rays with which a character feels for the floor or a wall, and learns how far away it is.
class CharacterRaycaster : public Component {
public:
    static constexpr float kNothingInReach = 1000;

    Ref<Character> character;
    Ref<GameObject> raycastStartAnchor;
    Ref<GameObject> raycastEndAnchor;
    Vec2 raycastDirection;
    float raycastLength = 0.25f;  // at the normal size
    int numRays = 3;
    LayerMask layerMask = 0;
    bool raycastEnabled = true;
    bool noPhysicsModifiersIfOnGround = false;
    float margin = 0.05f;                // how far the anchors keep from a surface, at the normal size
    float realCollisionDistance = 0.1f;  // what is nearer than this is in contact

    // What the last RaycastUpdate found.
    float lastCollisionDistance = kNothingInReach;  // to the nearest contact
    float approachDistance = kNothingInReach;       // to the nearest solid surface
    float baseHorizontalMotionOfObject = 0;
    float baseVerticalMotionOfObject = 0;
    bool colliding = false;
    bool collidingWall = false;
    bool collidingHazard = false;
    bool collidingSpecialButton = false;
    int numberRayHits = 0;

    float ScaledMargin() const;
    /// While the component is disabled, the results stay as they were.
    void RaycastUpdate();
    void ClearContacts() { colliding = collidingWall = collidingHazard = collidingSpecialButton = false; }

    /// Sets the flags for a collider in contact; false when it is nothing to a character.
    bool OnRaycastHitCollider(const Collider& collider);
    bool OnRaycastHitSolidSurface(const Collider& collider) const;

private:
    void CastRay(Vec2 origin);
    void Feel(const Collider& collider, float distance);
};

}  // namespace tarnwick
