#pragma once

#include "game/blocks/placeable.h"

namespace tarnwick {

/// A spread of honey in one piece, such as a level lays out for itself: it holds a character's feet and weakens their
/// jumps for as long as they touch it.
class Honey : public Placeable {
public:
    /// Of the friction modifier; above 0 holds.
    float stickiness = 0.8f;
    /// Of the jump modifier; below 0 weakens.
    float jumpStickiness = -0.35f;

    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override;

protected:
    void Awake() override;

private:
    ModifierList pms;
};

}  // namespace tarnwick
