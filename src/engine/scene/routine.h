#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace tarnwick {

struct RunningRoutine;

/// What a routine waits for: `co_await NextFrame();`
struct Wait {
    enum class Kind { Frame, EndOfFrame, Step, GameTime, RealTime };
    Kind kind = Kind::Frame;
    /// For the two timed kinds, the time at which the wait is over.
    double until = 0;
};

/// Goes on after the next frame's Update hooks.
inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// Goes on when everything else in the frame has run.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Goes on after the contact reports of the coming physics step.
inline Wait NextStep() { return {Wait::Kind::Step}; }
/// Waits game time, and a frame at least.
Wait Seconds(float seconds);
/// Waits real time, and a frame at least.
Wait RealSeconds(float seconds);

/// Names a routine that a component has started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended. One that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running;
};

/// A sequence that waits between its parts. It does nothing until it is given to Component::StartRoutine, awaited by
/// another routine (which goes on the moment it ends, and sees its exceptions), or stepped by hand.
///
/// A routine outlives the call that made it: take arguments by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next wait, whether or not the last one is over. False once the routine has ended.
    bool Step();
    bool IsDone() const { return !coroutine || coroutine.done(); }
    /// What the last Step stopped at.
    Wait CurrentWait() const;

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct Routine::promise_type {
    struct Nested {
        promise_type& outer;

        bool await_ready() const { return !outer.StepInner(); }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next);
    Nested await_transform(Routine routine);
    /// Waits until a routine that runs elsewhere has ended.
    Nested await_transform(RoutineHandle other);

    /// False once the awaited routine has ended; an exception of its is then held in `error`.
    bool StepInner();

    Wait wait;
    Routine inner;
    std::exception_ptr error;
};

}  // namespace tarnwick
