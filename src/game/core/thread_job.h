#pragma once

#include <functional>

namespace tarnwick {

/// Work for the worker thread, and what follows it on the main thread. Either may be empty.
struct ThreadJob {
    std::function<void()> runFunc;
    std::function<void()> onFinish;

    void Run() const {
        if (runFunc) runFunc();
    }
    void OnFinish() const {
        if (onFinish) onFinish();
    }
};

}  // namespace tarnwick
