#include "game/services/invoker.h"

#include <algorithm>

namespace tarnwick {

void Invoker::setup(std::function<void()> callback, int interval) {
    action = std::move(callback);
    repeating.Stop();
    repeating = StartRoutine(Repeat(std::max(interval, 1)));
}

void Invoker::invoked() {
    if (action) action();
}

Routine Invoker::Repeat(int interval) {
    while (true) {
        co_await Seconds(static_cast<float>(interval));
        invoked();
    }
}

}  // namespace tarnwick
