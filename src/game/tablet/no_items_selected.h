#pragma once

#include "game/core/game_event.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

/// Says for a while that the rules offer no item, or until they offer one again.
class NoItemsSelected : public UIGraphic, public IGameEventListener {
public:
    float showTime = 5;

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    Routine ShowNotice();
};

}  // namespace tarnwick
