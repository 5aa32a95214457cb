#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/routine.h"

namespace tarnwick {

/// The result of work that ends in a later frame: a value or an error, once. Copies share one result. Main thread only.
/// A routine waits for it with `co_await WaitFor(task)`, then reads `Result()`, which throws the task's error.
template <class T = std::monostate>
class Task {
public:
    Task() : state(std::make_shared<State>()) {}

    bool IsDone() const { return state->done; }
    bool Failed() const { return state->done && state->error; }
    std::exception_ptr Error() const { return state->error; }

    const T& Result() const {
        if (!state->done) throw std::logic_error("The task has not ended");
        if (state->error) std::rethrow_exception(state->error);
        return *state->value;
    }

    /// The first of these ends the task; later ones are ignored.
    void Complete(T value = {}) {
        if (state->done) return;
        state->value = std::move(value);
        Finish();
    }
    void Fail(std::exception_ptr error) {
        if (state->done) return;
        state->error = std::move(error);
        Finish();
    }
    template <class Error>
    void Fail(Error error) {
        Fail(std::make_exception_ptr(std::move(error)));
    }

    /// Runs at once when the task has ended.
    void OnDone(std::function<void(const Task&)> callback) const {
        if (state->done) {
            callback(*this);
        } else {
            state->continuations.push_back(std::move(callback));
        }
    }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::function<void(const Task&)>> continuations;
    };

    void Finish() {
        state->done = true;
        for (auto& callback : std::exchange(state->continuations, {})) callback(*this);
    }

    std::shared_ptr<State> state;
};

/// Goes on, in the frame's routines, once the task has ended.
template <class T>
Routine WaitFor(Task<T> task) {
    while (!task.IsDone()) co_await NextFrame();
}

}  // namespace tarnwick
