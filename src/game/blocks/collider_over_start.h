#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Holds all respawns once the lava that it is on has reached the start.
class ColliderOverStart : public Component {
public:
    bool overStartZone = false;

    void Reset() { overStartZone = false; }

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
