#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

/// Keeps the room's rules on a machine that builds no tablet (the dedicated host), as the tablet's screens keep them
/// everywhere else. It lasts the whole run.
class RulesWithoutTablet : public Component, public IGameEventListener {
private:
    void Start() override;
    void OnDestroy() override;
    void HandleEvent(GameEvent& e) override;

    static inline Ref<RulesWithoutTablet> instance;
};

}  // namespace tarnwick
