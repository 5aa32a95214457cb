#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The list of rule presets.
// TODO(tablet): the list, and this body.
class TabletPresetSelectOverlay : public Component {
public:
    bool IsOpen() const { return false; }
};

}  // namespace tarnwick
