#pragma once

#include "game/blocks/multipiece_part.h"

namespace tarnwick {

class Animator;

/// A part of the level that drifts while players run, carrying riders and what is attached to it. Its animation, on
/// the sub-object that it measures, runs from the start of a run to its end.
class MovingLevelBlock : public MultipiecePart {
public:
    /// The sorting layer of what is attached to it; the usual rule when empty.
    std::string customAttachedSpriteLayer;
    Ref<GameObject> mover;
    Ref<tarnwick::Animator> moverAnimator;

    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override { return GetPhysicsModifier(); }
    void SpriteAssignmentRule(SpriteRenderer& sprite) override;
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

    Vec2 Velocity() const { return velocity; }

protected:
    void Awake() override;

private:
    Vec2 MoverPosition() const;

    Vec2 lastPosition;
    Vec2 velocity;
    ModifierList pms;
};

}  // namespace tarnwick
