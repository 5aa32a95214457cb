#include "game/services/invoker.h"

#include <algorithm>

namespace tarnwick {

void invoker::setup(std::function<void()> callback, int interval) {
    _callback = std::move(callback);
    repeating.Stop();
    repeating = StartRoutine(Repeat(std::max(interval, 1)));
}

void invoker::invoked() {
    if (_callback) _callback();
}

Routine invoker::Repeat(int interval) {
    while (true) {
        co_await Seconds(static_cast<float>(interval));
        invoked();
    }
}

}  // namespace tarnwick
