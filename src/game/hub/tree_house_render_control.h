#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class ShapeRenderer;
class SpriteRenderer;
class CellarTrigger;

/// The earth in front of the cellar under the tree house, which fades away as far as the cellar is revealed. The
/// cellar itself takes the mode's colours with the rest of the hub.
class TreeHouseRenderControl : public Component {
public:
    Ref<CellarTrigger> groundHider;
    std::vector<Ref<ShapeRenderer>> earthShapes;
    std::vector<Ref<SpriteRenderer>> earth;
    bool overlayEnabled = false;

    /// The hub's set-up turns it on once the theme is in place.
    void EnableOverlay() { overlayEnabled = true; }

private:
    void LateUpdate() override;
};

}  // namespace tarnwick
