#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// Pages through the pictures of the game pads that this platform has.
class GamepadViewer : public Component {
public:
    std::vector<Ref<GameObject>> gamepadHolders;
    int currentGamePad = 0;

private:
    void Start() override;
    void Turn(int pages);

    std::vector<Ref<GameObject>> allowedGamePads;
};

}  // namespace tarnwick
