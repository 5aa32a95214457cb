#pragma once

#include "game/blocks/multipiece_part.h"

namespace tarnwick {

/// A car of a ferris wheel: it hangs level below its pivot and carries its riders at the speed it is moved.
class FerrisWheelCar : public MultipiecePart {
public:
    /// Sends it towards `target` during the coming step, and remembers that speed for its riders.
    void MoveTo(Vec2 target, float deltaTime);
    /// Puts it there at once, at rest.
    void PutAt(Vec2 target);

    ModifierList GetPhysicsModifier() override { return pms; }
    ModifierList GetPhysicsModifiers() override { return pms; }

protected:
    void Awake() override;

private:
    ModifierList pms;
};

}  // namespace tarnwick
