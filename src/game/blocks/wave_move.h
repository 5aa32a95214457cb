#pragma once

#include "game/blocks/active_block.h"
#include "game/blocks/carrier_motion.h"

namespace tarnwick {

class Collider;
class Surfboard;

/// A wave that sweeps along its own x axis while players run, from its start to `EndXPos` and round again, carrying
/// riders and picking up the surfboard that it meets. Only the first run after the level loads waits `StartTime`.
class WaveMove : public ActiveBlock {
public:
    float moveSpeed = 10;  // units per second
    float startTime = 3;   // seconds
    float endXPos = 90;    // world x
    Ref<tarnwick::Surfboard> surfboard;
    /// The crest, whose overlap with the board picks the board up; the wave's own object when missing.
    Ref<Collider> waveCrest;

    void AttachSurfboard();

    void SpriteAssignmentRule(SpriteRenderer&) override {}
    ModifierList GetPhysicsModifier() override { return motion.Modifiers(); }
    ModifierList GetPhysicsModifiers() override { return motion.Modifiers(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;

    Vec2 Velocity() const { return motion.Velocity(); }

protected:
    void Start() override;

private:
    void PickUpBoard();

    float startTimer = 0;
    Vec3 initialPosition;
    CarrierMotion motion;
    bool boardAttached = false;
};

}  // namespace tarnwick
