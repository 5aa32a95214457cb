#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Marks a pit as water or lava.
class DrownComponent : public Component {
public:
    bool isLava = false;
};

}  // namespace tarnwick
