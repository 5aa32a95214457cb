/*
 * Runs nested coroutines one wait at a time. Step advances the innermost awaited routine first and
 * resumes the one around it only when that has ended. Exceptions travel outward through `error`,
 * one level at a time.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace tarnwick {
namespace {

Routine Join(RoutineHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

}  // namespace

Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::PreciseNow() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::PreciseReal() + seconds}; }

Routine& Routine::operator=(Routine&& other) noexcept {
    // The new handle is in place before `replaced` destroys the old frame on return, and moving a
    // routine onto itself leaves it intact.
    const Routine replaced(std::exchange(coroutine, std::exchange(other.coroutine, {})));
    return *this;
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

bool Routine::Step() {
    if (IsDone()) return false;
    promise_type& promise = coroutine.promise();
    if (promise.StepInner()) return true;
    coroutine.resume();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !coroutine.done();
}

Wait Routine::CurrentWait() const {
    if (IsDone()) return {};
    const promise_type& promise = coroutine.promise();
    return promise.inner.IsDone() ? promise.wait : promise.inner.CurrentWait();
}

bool Routine::promise_type::StepInner() {
    try {
        if (inner.Step()) return true;
    } catch (...) {
        error = std::current_exception();
    }
    // Frees the finished frame, and makes CurrentWait report this routine's own wait again.
    inner = {};
    return false;
}

void Routine::promise_type::Nested::await_resume() const {
    // Throws inside the outer routine's body, at its co_await, so that it can catch the exception
    // there.
    if (outer.error) std::rethrow_exception(std::exchange(outer.error, nullptr));
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = next;
    return {};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine routine) {
    // Nothing runs yet: await_ready takes the first step, so a routine that ends without waiting
    // never suspends the outer one.
    inner = std::move(routine);
    return {*this};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Join(std::move(other)));
}

}  // namespace tarnwick
