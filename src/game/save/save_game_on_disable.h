#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Writes the saves when its scene goes. Nothing else saves after a match, so every level and the hub have one.
class SaveGameOnDisable : public Component {
    void OnDisable() override;
};

}  // namespace tarnwick
