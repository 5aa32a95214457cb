#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class PartyModeToggle;
class ShapeRenderer;
class SpriteRenderer;
class UndergroundTrigger;

/// The earth in front of the cellar under the tree house. It takes the colour of the mode's front grass, and fades
/// away as far as the cellar is revealed.
class TreeHouseRenderControl : public Component {
public:
    Ref<UndergroundTrigger> GroundHider;
    Ref<PartyModeToggle> ColourReference;
    /// The earth itself, and the turf on top of it that takes the grass colour.
    std::vector<Ref<SpriteRenderer>> earth;
    std::vector<Ref<ShapeRenderer>> earthShapes, turf;
    bool overlayEnabled = false;

    /// The hub's set-up turns it on once the theme is in place.
    void EnableOverlay() { overlayEnabled = true; }

private:
    void LateUpdate() override;
};

}  // namespace tarnwick
