#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Notes a base sorting order on an object.
class UniqueSpriteOrder : public Component {
public:
    int baseLayerNumber = 0;
};

}  // namespace tarnwick
