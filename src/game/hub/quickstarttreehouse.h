#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// For development: once `startNow` is ticked, starts a local game from the main menu as soon as a player could.
class QuickStartTreeHouse : public Component {
public:
    bool startNow = false;

private:
    void Update() override;
    Routine PressStart();

    RoutineHandle running;
};

}  // namespace tarnwick
