#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class TabletSliderButton;

/// Keeps a volume slider still until the pointer is on its line. A slider follows whatever cursor passes over it, and
/// the cursor follows a finger that may only be on its way elsewhere.
class AudioGroupTouch : public Component {
public:
    Ref<TabletSliderButton> tabletSliderButton;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { inside = false; }

    bool inside = false;
};

}  // namespace tarnwick
