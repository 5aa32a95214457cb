#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Shows each player's lives.
// TODO(match): all of it.
class LivesDisplayController : public Component {
public:
    void SetCanRespawn(int /*networkNumber*/, bool /*canRespawn*/) {}
    void SetRespawnButtonFill(int /*networkNumber*/, float /*fill*/) {}
};

}  // namespace tarnwick
