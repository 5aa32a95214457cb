#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Holds all respawns once the lava that it is on has reached the start.
class ColliderOverStart : public Component {
public:
    bool OverStartZone = false;

    void Reset() { OverStartZone = false; }

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
