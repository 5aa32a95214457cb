/*
 * Measures a run against its limit on the real-time clock and drives the on-screen countdown.
 * OnStartRun() sets the start, PauseRun() and UnpauseRun() collect the time to leave out, and
 * Update() derives what is left each frame, refreshes the clock and reports the limit to the
 * match. OnEndRun() stops the timing and hides the clock.
 */
#include "game/match/run_timer.h"

#include "engine/ui/text.h"
#include "game/match/versus_control.h"
#include "game/party/highscore_display_entry.h"

namespace tarnwick {
namespace {

constexpr float kShortestClockWindow = 20;
constexpr float kClockLingers = 1;

}  // namespace

void RunTimer::OnStartRun(float time, bool showClockThroughout) {
    if (time == 0) return;
    alwaysShowClock = showClockThroughout;
    maxTime = time;
    roundStartTime = Time::PreciseReal();
    pauseTime = 0;
    runStarted = true;
    paused = false;
    clockTripped = false;
}

void RunTimer::OnEndRun() {
    runStarted = false;
    clockTripped = false;
    Hide();
}

void RunTimer::PauseRun() {
    if (!std::exchange(paused, true)) pauseStartTime = Time::PreciseReal();
}

void RunTimer::UnpauseRun() {
    if (std::exchange(paused, false)) pauseTime += Time::PreciseReal() - pauseStartTime;
}

float RunTimer::TimeLeft() const {
    return runStarted ? maxTime - static_cast<float>(Time::PreciseReal() - roundStartTime - pauseTime) : 0;
}

void RunTimer::Show() {
    UIGraphic::Show();
    clockShown = true;
}

void RunTimer::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    clockShown = false;
}

void RunTimer::Update() {
    UIGraphic::Update();
    // TimeLeft() keeps falling during a pause, since pauseTime grows when the pause ends, so the
    // limit must not be tested before then.
    if (!runStarted || paused) {
        if (clockShown) Hide();
        return;
    }
    const float left = TimeLeft();
    UpdateClock(left);
    if (left >= 0 || std::exchange(clockTripped, true)) return;
    if (const auto match = GameControl::Current().As<VersusControl>()) match->OnRunTimerLimitReached();
}

void RunTimer::UpdateClock(float left) {
    // A 200-second run shows its clock for the last 50 seconds; for 60 seconds a quarter is 15, so
    // the minimum of 20 applies.
    const float window = alwaysShowClock ? maxTime : std::max(maxTime / 4, kShortestClockWindow);
    if (!clockShown && left >= -kClockLingers && left <= window) Show();
    if (clockShown && left < -kClockLingers) Hide();
    if (!clockShown) return;
    clockText->color = Lerp(startColor, endColor, 1 - left / window);
    clockText->text = left > 0 ? HighscoreDisplayEntry::GetTimeString(left) : "00:00.00";
}

}  // namespace tarnwick
