#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Destroys whatever is active below its object, at the end of every frame.
class ChildDestroyer : public Component {
    void Start() override { StartRoutine(KeepEmpty()); }

    Routine KeepEmpty() {
        while (true) {
            co_await EndOfFrame();
            for (const auto& child : SceneObject().Children()) {
                if (child->ActiveSelf()) Destroy(child);
            }
        }
    }
};

}  // namespace tarnwick
