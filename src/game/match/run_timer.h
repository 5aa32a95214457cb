#pragma once

#include "engine/core/color.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Text;

/// The time limit of a run, in real time. Its clock shows towards the end, and it tells the match once when time is up.
class RunTimer : public UIGraphic {
public:
    Ref<Text> clockText;
    // When the clock appears, and when it reads 0.
    Color startColor = colors::kWhite;
    Color endColor = colors::kWhite;

    bool clockTripped = false;

    /// A time of 0 is ignored.
    void OnStartRun(float time, bool showClockThroughout);
    void OnEndRun();
    void PauseRun();
    void UnpauseRun();
    /// 0 when no run is timed. A pause is credited when it ends.
    float TimeLeft() const;
    bool Paused() const { return paused; }

    void Show() override;
    void Hide(bool forceQuickHide = false) override;

private:
    void Start() override { Hide(true); }
    void Update() override;
    void UpdateClock(float left);

    double roundStartTime = 0;
    double pauseStartTime = 0;
    double pauseTime = 0;
    float maxTime = 0;
    bool runStarted = false;
    bool paused = false;
    bool clockShown = false;
    bool alwaysShowClock = false;
};

}  // namespace tarnwick
