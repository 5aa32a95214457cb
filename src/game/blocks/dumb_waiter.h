#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A cabin in a shaft that makes one trip, up and back, when somebody steps on its floor button, carrying whoever
/// rides in it. A press on any machine starts the trip on all of them, through the piece's surrogate.
class DumbWaiter : public ActiveBlock {
public:
    /// The cabin's: "Moving" runs one trip, whose end calls `MovementDone`.
    Ref<tarnwick::Animator> animator;
    /// The winch's, which turns while the cabin travels.
    Ref<tarnwick::Animator> motorAnimator;
    bool movementActivated = false;
    /// Seconds by which a trip starts after the press, less the time a message takes to the host.
    float netMovementDelay = 0.5f;
    /// Posted when a trip starts and when it ends or is cut short; none when empty.
    std::string startSoundFxString, stopSoundFxString;

    /// Asks every machine to start a trip. Does nothing without a surrogate.
    void Go();
    void StartMovement();
    /// For the cabin's animation, at the end of its trip.
    void MovementDone();

    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void HandleEvent(GameEvent& e) override;

    Vec2 Velocity() const { return velocity; }

protected:
    void Start() override;
    void Update() override;

private:
    Routine MoveAfter(float seconds);
    void SetMoving(bool move);
    Vec2 CabinPosition() const;

    /// Where the cabin was at the last measure, from which its speed is taken.
    Vec2 lastPosition;
    bool moving = false;
    Vec2 velocity;
    ModifierList pms;
};

}  // namespace tarnwick
