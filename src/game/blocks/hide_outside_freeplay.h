#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// Puts away what belongs to building at one's own pace, as the level is made in any other mode. It looks at the mode
/// only once: a level that began in another mode keeps them away. In free play they are away while the level runs
/// too, so that a builder's note lies over no run.
class HideOutsideFreeplay : public Component {
public:
    std::vector<Ref<GameObject>> objectsToHide;

private:
    void Awake() override;
    void Update() override;
    void Show(bool shown);
};

}  // namespace tarnwick
