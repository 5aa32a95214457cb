#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Stands for a store that this platform does not have, and so removes its object at once.
class OriginManager : public Component {
    void Awake() override { DestroyImmediate(SceneObject()); }
};

}  // namespace tarnwick
