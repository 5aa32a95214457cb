#pragma once

#include "game/frame/component_base.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

/// Debug keys on the number row: 2 returns to the hub, 3 and 5 show sample windows, 6 and 7 open and close the login
/// window. They act only where GameTuning::DebugAidsEnabled.
class TestComponent : public ComponentBase {
public:
    void OnUpdate(float deltaTime, float realDeltaTime) override;
};

}  // namespace tarnwick
