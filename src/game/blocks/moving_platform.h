#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Rigidbody;

/// Shuttles to and fro along a straight line during play, carrying what rides on it. It slows with its load, and a
/// propeller below it holds it up.
class MovingPlatform : public ActiveBlock {
public:
    float moveSpeed = 2;  // units a second
    /// Of travel, in degrees from the piece's own x axis.
    float moveAngle = 90;
    /// Of one leg.
    float maxDistance = 4;
    /// A collider and a picture below it; absent on a platform without one.
    Ref<GameObject> fan;

    /// Carries at its velocity: nothing while it rests.
    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }
    void Place(int playerNumber, bool sendEvent, bool force) override;
    using Placeable::Place;
    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void Enable() override;
    void Disable() override;

    Vec2 Velocity() const { return velocity; }

protected:
    void Awake() override;
    void Start() override;
    /// The unit direction of the first leg.
    virtual void UpdateMoveDir();
    /// After each step of travel.
    virtual void AfterMove() {}

    Vec2 moveDir{0, 1};
    Vec2 startPos;

private:
    void ShowFan(bool shown);

    float amountMoved = 0;
    Vec2 velocity;
    ModifierList pms;
    Ref<Animator> animator;
    Ref<Rigidbody> rb;
};

}  // namespace tarnwick
