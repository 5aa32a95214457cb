/*
 * Implements what components share: switching on and off, routines, and the guarded calls into
 * their hooks. Calls from the engine go through `CallHook`, `ReportTrigger` or `ReportCollision`,
 * which log a standard exception instead of letting it out. The hooks' base versions record in
 * `life.unhandledHooks` that nothing overrides them, while `SetTicking` and `SetHearing` keep
 * separate masks for hooks that are switched off for a time.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

// Both parameters are taken by value, so they live in the coroutine's own frame for as long as it
// waits.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    // Before the component has an object, only the flag is recorded.
    if (sceneObject) World::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The destroyed check comes first and short-circuits the questions to the object. On failure
    // the routine is dropped and the caller gets an empty handle, so an action given to `RunAfter`
    // is never called.
    if (IsDestroyed() || !sceneObject->ActiveInHierarchy() || sceneObject->IsDormant()) {
        Log::Error("{} cannot start a routine: its object {} is not active", TypeName(typeid(*this)),
                   sceneObject->Name());
        return {};
    }
    return RoutineRunner::Start(*this, std::move(routine));
}

RoutineHandle Component::RunAfter(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    // The list is emptied before the first `Stop`, so the loop runs over its own copy whatever
    // happens to `life.routines` meanwhile.
    for (RoutineHandle& routine : std::exchange(life.routines, {})) routine.Stop();
}

void Component::ReportTrigger(ContactPhase phase, Collider& other) {
    if (!HearsTriggers(phase)) return;
    // Only exceptions derived from `std::exception` are caught; others pass through to the caller.
    // The log names the kind of hook but not its phase.
    try {
        switch (phase) {
            case ContactPhase::Enter: return OnTriggerEnter(other);
            case ContactPhase::Stay: return OnTriggerStay(other);
            case ContactPhase::Exit: return OnTriggerExit(other);
        }
    } catch (const std::exception& error) {
        ReportHookFailure("OnTrigger", error);
    }
}

void Component::ReportCollision(ContactPhase phase, const Collision& collision) {
    if (!HearsCollisions(phase)) return;
    try {
        switch (phase) {
            case ContactPhase::Enter: return OnCollisionEnter(collision);
            case ContactPhase::Stay: return OnCollisionStay(collision);
            case ContactPhase::Exit: return OnCollisionExit(collision);
        }
    } catch (const std::exception& error) {
        ReportHookFailure("OnCollision", error);
    }
}

void Component::WatchObject() {
    life.watching = true;
    sceneObject->watched = true;
    sceneObject->ResolvePose();
}

void Component::SetTicking(Tick tick, bool ticking) {
    // The cast relies on each `Tick` having the same value as its `Hook`.
    const unsigned bit = HookBit(static_cast<Hook>(tick));
    if (!ticking) {
        // Switching off only sets the bit; nothing is taken off a list here.
        life.idleHooks |= bit;
    } else if (std::exchange(life.idleHooks, life.idleHooks & ~bit) & bit) {
        if (life.running && life.started) World::Enlist(*this);
    }
}

void Component::SetHearing(ContactPhase phase, bool hearing) {
    // One call covers triggers and collisions alike for the phase.
    const unsigned bits = HookBit(Hook::Trigger, phase) | HookBit(Hook::Collision, phase);
    const unsigned deaf = hearing ? life.deafHooks & ~bits : life.deafHooks | bits;
    // The object's remembered hearing is discarded only when the mask really changed, so repeated
    // calls with the same value cost little.
    if (std::exchange(life.deafHooks, deaf) != deaf) sceneObject->ForgetContactHearing();
}

void Component::CallHook(void (Component::*hook)(), const char* hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        ReportHookFailure(hookName, error);
    }
}

void Component::ReportHookFailure(const char* hookName, const std::exception& error) const {
    Log::Caught(fmt::format("Exception in {}.{} on {}: {}", TypeName(typeid(*this)), hookName, sceneObject->Name(),
                            error.what()));
}

// Reached when a class does not override the hook, and the bit then records that. An override that
// calls its base version sets the bit too, and so marks itself as unhandled.
void Component::FixedUpdate() { life.unhandledHooks |= HookBit(Hook::FixedUpdate); }
void Component::Update() { life.unhandledHooks |= HookBit(Hook::Update); }
void Component::LateUpdate() { life.unhandledHooks |= HookBit(Hook::LateUpdate); }
void Component::OnTriggerEnter(Collider&) { TurnDownContacts(HookBit(Hook::Trigger, ContactPhase::Enter)); }
void Component::OnTriggerStay(Collider&) { TurnDownContacts(HookBit(Hook::Trigger, ContactPhase::Stay)); }
void Component::OnTriggerExit(Collider&) { TurnDownContacts(HookBit(Hook::Trigger, ContactPhase::Exit)); }
void Component::OnCollisionEnter(const Collision&) { TurnDownContacts(HookBit(Hook::Collision, ContactPhase::Enter)); }
void Component::OnCollisionStay(const Collision&) { TurnDownContacts(HookBit(Hook::Collision, ContactPhase::Stay)); }
void Component::OnCollisionExit(const Collision&) { TurnDownContacts(HookBit(Hook::Collision, ContactPhase::Exit)); }

void Component::TurnDownContacts(unsigned hookBit) {
    // The bit is set before the object forgets its hearing, so that working it out afresh can
    // already take the bit into account.
    life.unhandledHooks |= hookBit;
    sceneObject->ForgetContactHearing();
}

}  // namespace tarnwick
