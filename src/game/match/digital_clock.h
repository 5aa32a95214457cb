/*
 * Declares a clock with one text for the time and one handle for its colour fade; setting a colour
 * or starting another fade stops the fade that the handle holds.
 */
#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Canvas;
class Text;

/// Shows the time of a run.
class DigitalClock : public UIGraphic {
public:
    Ref<Canvas> timeCanvas;
    Ref<Text> mainText;

    /// "1:15.50"
    static std::string GetTimerString(float seconds);

    void Reset();
    void ShowSecondsAsTime(float seconds);
    void SetColor(Color color);
    /// Over `time` unscaled seconds.
    void FadeToColor(Color color, float time);

private:
    void Start() override { Reset(); }
    Routine Fade(Color target, float time);

    RoutineHandle fadeCoroutine;
};

}  // namespace tarnwick
