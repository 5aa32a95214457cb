#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The ear: it lasts for the run and follows whichever camera shows the game.
class RegisterListeners : public Component {
    void Awake() override;

    void Update() override;
};

}  // namespace tarnwick
