/*
 * Runs a stored action from a repeating routine; each set-up stops the previous routine before
 * starting another, so one object keeps one timer.
 */
#include "game/services/invoker.h"

#include <algorithm>

namespace tarnwick {

void Invoker::Setup(std::function<void()> callback, int interval) {
    action = std::move(callback);
    repeating.Stop();
    repeating = StartRoutine(Repeat(std::max(interval, 1)));
}

void Invoker::Invoked() {
    if (action) action();
}

Routine Invoker::Repeat(int interval) {
    while (true) {
        co_await Seconds(static_cast<float>(interval));
        Invoked();
    }
}

}  // namespace tarnwick
