#pragma once

#include "game/blocks/active_block.h"
#include "game/blocks/carrier_motion.h"

namespace tarnwick {

class Animator;

/// A lift of the level: while players run, its animation takes the cabin up and down, and whoever rides the cabin is
/// carried at the speed it moves. Between runs it glides back to its stop; in hot-seat play it is back there at once,
/// so that every turn starts from the same place. In free play a run leaves it where it is.
class ElevatorMove : public ActiveBlock {
public:
    /// On the cabin, which it measures. Bool "Moving" rides, bool "StopInstant" skips the glide home; the state
    /// "ElevatorStop" is the cabin at rest.
    Ref<tarnwick::Animator> elevatorAnimator;

    /// Stops the ride where the cabin is; its animation then takes it home.
    void StopElevator();
    /// Puts the cabin at its stop this moment.
    void InstantReset();
    bool Animating() const { return animating; }
    Vec2 Velocity() const { return motion.Velocity(); }

    ModifierList GetPhysicsModifier() override { return motion.Modifiers(); }
    ModifierList GetPhysicsModifiers() override { return motion.Modifiers(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void ToPlayMode() override;
    void ToSuddenDeath() override;

protected:
    void Start() override;

private:
    Vec2 CabinPosition() const;

    Vec3 initialPosition;
    bool animating = false;
    CarrierMotion motion;
};

}  // namespace tarnwick
