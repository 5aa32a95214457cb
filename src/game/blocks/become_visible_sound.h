#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Sounds whenever the sprite of its object comes into the main camera's view.
class BecomeVisibleSound : public Component {
public:
    std::string onVisibleString;
    /// Without one, this object.
    Ref<GameObject> targetGameobject;
    Signal<> onVisible;

private:
    void LateUpdate() override;
    bool IsInView() const;

    bool visible = false;
};

}  // namespace tarnwick
