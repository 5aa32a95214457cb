#pragma once

#include "game/core/game_event.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Canvas;

/// The note that tells how to give a run up and try again. It goes whenever the phase or the running ends.
class SuicideNote : public UIGraphic, public IGameEventListener {
public:
    Ref<Canvas> noteCanvas;
    bool running = false;
    float runTime = 0;

    void Show() override;
    void Hide(bool forceQuickHide) override;
    void Pause() { running = false; }
    void Unpause() { running = true; }
    void Reset() { runTime = 0; }
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
};

}  // namespace tarnwick
