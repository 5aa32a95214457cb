#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A trigger on a character that notes solids and hazards. Its character clears the notes.
class CollisionPiece : public Component {
public:
    bool colliding = false;
    bool collidingWall = false;
    bool collidingHazard = false;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace tarnwick
