#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// Puts away what belongs to building at one's own pace, as the level is made in any other mode. It looks only once:
/// a level that began in another mode keeps them away.
class HideOutsideFreeplay : public Component {
public:
    std::vector<Ref<GameObject>> objectsToHide;

private:
    void Awake() override;
};

}  // namespace tarnwick
