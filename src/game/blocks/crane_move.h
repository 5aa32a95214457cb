#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A hoist or crane of the level: its animation swings or lifts its load while players run, and whoever stands on the
/// load is carried at the speed it moves. Back at rest while players build.
class CraneMove : public ActiveBlock {
public:
    /// On the moving load, which it measures.
    Ref<tarnwick::Animator> craneAnimator;
    std::string startSoundFxString;
    std::string stopSoundFxString;

    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;

private:
    Vec2 LoadPosition() const;

    Vec2 lastPosition;
    Vec2 velocity;
    ModifierList pms;
};

}  // namespace tarnwick
