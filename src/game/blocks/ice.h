#pragma once

#include "game/blocks/multipiece_part.h"

namespace tarnwick {

/// A part of a sheet of ice: characters slide on it.
class Ice : public MultipiecePart, public IcySurface {
public:
    /// Of the friction modifier, which is its negative.
    float slickness = 0.9f;

    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override;

protected:
    void Awake() override;

private:
    ModifierList pms;
};

}  // namespace tarnwick
