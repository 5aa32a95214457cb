#pragma once

#include "engine/scene/component.h"
#include "game/blocks/un_lock_box.h"

namespace tarnwick {

/// Lets an animation below an unlock box send the box away once it has been on show.
class RemoveCameraTarget : public Component {
public:
    Ref<UnLockBox> unlockBox;

    void RemoveTarget() {
        if (unlockBox) unlockBox->RemoveCameraTarget();
    }
};

}  // namespace tarnwick
