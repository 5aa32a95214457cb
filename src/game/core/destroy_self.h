#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// For the last event of a clip.
class DestroySelf : public Component {
public:
    void Die() { Destroy(SceneObject()); }
};

}  // namespace tarnwick
