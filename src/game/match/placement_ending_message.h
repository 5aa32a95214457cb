#pragma once

#include "game/core/game_event.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Canvas;
class Text;

/// The seconds that are left for placing. It counts on while hidden, but not during a pause or under the scoreboard.
class PlacementEndingMessage : public UIGraphic, public IGameEventListener {
public:
    Ref<Canvas> messageCanvas;
    Ref<Text> messageText;
    Ref<Text> timeText;
    Ref<Text> timeTextTop;

    using UIGraphic::Show;
    void Show(float timeLeft, bool showText);
    void ShowTopTimeText(int timeInt);
    void Hide(bool forceQuickHide) override;
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void Update() override;

    float time = 0;
    int lastInt = 0;
    bool paused = false;
    bool scoreboard = false;
};

}  // namespace tarnwick
