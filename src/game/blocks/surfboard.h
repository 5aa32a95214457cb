#pragma once

#include "game/blocks/active_block.h"
#include "game/blocks/carrier_motion.h"

namespace tarnwick {

class Animator;
class WaveMove;

/// A board that rests until a wave picks it up, then rides up onto the crest and sails on at its own pace, carrying
/// whoever stands on it. A reset brings it back to where it rested.
class Surfboard : public ActiveBlock {
public:
    /// The board's own: "Surfing" lifts it onto the wave, and the clip calls `StartMoving` once it is up.
    Ref<tarnwick::Animator> surfboardAnimator;
    float moveSpeed = 10;  // units per second
    bool moving = false;

    void AttachToWave(WaveMove& wave);
    void StartMoving();

    void SpriteAssignmentRule(SpriteRenderer& sprite) override;
    ModifierList GetPhysicsModifier() override { return motion.Modifiers(); }
    ModifierList GetPhysicsModifiers() override { return motion.Modifiers(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;

    Vec2 Velocity() const { return motion.Velocity(); }

protected:
    void Start() override;

private:
    Vec2 BoardPosition() const;

    Vec3 initialPosition;
    CarrierMotion motion;
};

}  // namespace tarnwick
