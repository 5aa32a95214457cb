#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// For development: once `startNow` is ticked, presses the main menu book's start button as soon as there is one.
class quickstarttreehouse : public Component {
public:
    bool startNow = false;

private:
    void Update() override;
    Routine PressStart();

    RoutineHandle running;
};

}  // namespace tarnwick
