/*
 * Drives a state machine of clips by cutting each step of time at the moments where something can
 * happen. Start and whichever frame hook fits the timing call Advance, which links transition
 * names to clips, enters the first clip if none was entered, then alternates between firing
 * events, taking transitions, wrapping loops and letting time pass. Parameter changes bump a
 * counter that invalidates cached condition results and wakes a resting animator. Poses are marked
 * stale as time moves and written to the channels when an action is about to run, a blend needs
 * them or the step ends.
 */
#include "engine/animation/animator.h"

#include <utility>

namespace tarnwick {
namespace {

/// Frame times are rounded, yet fifty steps of 0.02 s must reach the end of a clip of 1 s.
constexpr double kTimeTolerance = 1e-6;
/// Bounds the transitions taken at one moment, so that a ring of conditions that all hold cannot hang the game.
constexpr int kMaxTransitionsAtOnce = 8;

// Turns negative, infinite and NaN rates or durations into 0, so that time can neither run
// backwards nor become unusable.
double Forwards(double rate) { return std::isfinite(rate) && rate > 0 ? rate : 0; }

bool IsTrigger(const AnimatorCondition& condition) { return condition.test == AnimatorCondition::Test::Trigger; }

}  // namespace

AnimationClip& Animator::Clip(std::string name, float length) {
    if (FindClip(name)) throw std::invalid_argument("The animator already has a clip " + name);
    // Clips are held by pointer, so the references handed out and the transition targets stay
    // valid while the vector grows.
    clips.push_back(std::make_unique<AnimationClip>(*this, std::move(name), length));
    if (!current) current = clips.front().get();
    // Makes the next Advance resolve the names again, which lets a transition name a clip that is
    // added after it.
    linked = false;
    return *clips.back();
}

int Animator::ExecutionOrder() const { return 10 * kLate; }

// Passes no time, but enters the first clip and fires its events at the starting time.
void Animator::Start() { Advance(0); }

// An animator advances in one of the two hooks, by its timing, and steps off the other when that first calls it.
void Animator::FixedUpdate() {
    if (timing != Timing::PhysicsStep) return Follow(timing);
    if (!IsResting()) Advance(Time::kStep);
}

void Animator::Update() {
    if (timing == Timing::PhysicsStep) return Follow(timing);
    if (!IsResting()) Advance(timing == Timing::Game ? Time::Delta() : Time::UnscaledDelta());
}

void Animator::Follow(Timing by) {
    const bool byStep = by == Timing::PhysicsStep;
    SetTicking(Tick::FixedUpdate, byStep);
    SetTicking(Tick::Update, !byStep);
}

void Animator::Set(AnimatorId id, double value) {
    auto found = std::find_if(parameters.begin(), parameters.end(), [id](const Parameter& p) { return p.id == id; });
    if (found == parameters.end()) found = parameters.insert(found, {id});
    // Only a real change counts: setting a trigger that is already set neither wakes the animator
    // nor discards cached conditions.
    if (std::exchange(found->value, value) != value) {
        resting = false;
        ++parameterChanges;
    }
}

double Animator::Get(AnimatorId id, double unset) const {
    for (const Parameter& parameter : parameters) {
        if (parameter.id == id) return parameter.value;
    }
    return unset;
}

float Animator::NormalizedTime() const {
    if (!current) return 0;
    return current->length > 0 ? static_cast<float>(time / current->length) : 1;
}

AnimationClip* Animator::FindClip(AnimatorId state) const {
    for (const auto& clip : clips) {
        if (clip->id == state) return clip.get();
    }
    return nullptr;
}

void Animator::LinkTransitions() {
    linked = true;
    resting = false;
    for (const auto& clip : clips) {
        for (Transition& transition : clip->transitions) {
            // An unknown name leaves the target null. IsDue then refuses the transition, so the
            // mistake is logged when linking and not on each frame.
            transition.target = FindClip(transition.state);
            if (transition.target) continue;
            Log::Caught("The animator of " + SceneObject().Path() + " has no clip " + transition.state);
        }
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const double value = Get(condition.parameter);
    switch (condition.test) {
        case AnimatorCondition::Test::Trigger: return value != 0;
        case AnimatorCondition::Test::Equal: return value == condition.value;
        case AnimatorCondition::Test::NotEqual: return value != condition.value;
        case AnimatorCondition::Test::Above: return value > condition.value;
        case AnimatorCondition::Test::Below: return value < condition.value;
    }
    return false;
}

bool Animator::IsDue(const Transition& transition) const {
    if (!transition.target) return false;
    // Time stops exactly on every exit time, so a loop can be asked whether it stands on one.
    if (transition.exitTime && (current->loops ? time != *transition.exitTime : time < *transition.exitTime)) {
        return false;
    }
    // The exchange stores the current count and yields the old one, so conditions are evaluated
    // again only after some parameter has changed.
    if (std::exchange(transition.conditionsSeenAt, parameterChanges) != parameterChanges) {
        transition.conditionsHold =
            std::all_of(transition.conditions.begin(), transition.conditions.end(),
                        [this](const AnimatorCondition& condition) { return Holds(condition); });
    }
    return transition.conditionsHold;
}

const Animator::Transition* Animator::DueTransition() const {
    // Most clips that play on and on have no way out.
    if (anyStateTransitions.empty() && current->transitions.empty()) return nullptr;
    for (const Transition& transition : anyStateTransitions) {
        if (!IsDue(transition)) continue;
        const auto& conditions = transition.conditions;
        // Without this stop, a condition that goes on holding, such as a flag, would enter the
        // same clip again on every pass. The clip's own transitions below are still considered.
        if (transition.target == current && std::none_of(conditions.begin(), conditions.end(), IsTrigger)) break;
        return &transition;
    }
    for (const Transition& transition : current->transitions) {
        if (IsDue(transition)) return &transition;
    }
    return nullptr;
}

void Animator::Take(const Transition& transition) {
    // Triggers are used up before Enter runs any action, so an exit or enter action can set the
    // same trigger again without losing it.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (IsTrigger(condition)) ResetTrigger(condition.parameter);
    }
    Enter(*transition.target, StartOffset(*transition.target), transition.fade);
}

float Animator::StartOffset(const AnimationClip& clip) const {
    return clip.offsetParameter ? GetFloat(*clip.offsetParameter) : 0;
}

void Animator::Play(AnimatorId state, float normalizedTime, float fade) {
    AnimationClip* clip = FindClip(state);
    if (!clip) throw std::invalid_argument("The animator of " + SceneObject().Path() + " has no such clip");
    Enter(*clip, normalizedTime, fade);
    ShowPose();
}

void Animator::Enter(AnimationClip& clip, float normalizedTime, float fade) {
    const AnimationClip* left = entered ? current : nullptr;
    // Brings the channels up to the last moment of the old clip while it is still current, since a
    // fade starts from that pose and a pose-keeping clip builds on it.
    if (fade > 0 || clip.keepsPose) ShowPose();
    channels.BeginClip(!clip.keepsPose);

    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    current = &clip;
    // A start of 1.25 becomes 0.25 of the length in a looping clip and the very end in any other.
    time = clip.length * (clip.loops ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime));
    // Skips events strictly before the start; one exactly at the start time still fires.
    nextEvent = 0;
    while (nextEvent < clip.events.size() && clip.events[nextEvent].time < time) ++nextEvent;
    fadeLength = fadeLeft = fade;
    entered = poseStale = true;
    resting = false;

    // Actions run once the new state is fully set up, so they already see it as current. The first
    // entry has no clip to leave.
    if (left) {
        for (const auto& action : left->exitActions) Call(action);
    }
    for (const auto& action : clip.enterActions) Call(action);
}

void Animator::Advance(float seconds) {
    if (!linked) LinkTransitions();
    // An action that calls Advance returns here instead of starting a nested step.
    if (resting || advancing || !current) return;
    advancing = true;
    // An animator that is already disabled can still be advanced by hand, but one that an action
    // disables midway stops there.
    const bool wasRunning = IsActiveAndEnabled();
    if (!entered) Enter(*current, StartOffset(*current), 0);

    double secondsLeft = Forwards(seconds);
    int transitionsAtOnce = 0;
    // With speed 1, a 1 s loop with an event at 0.5 and a step of 1.2 s stops at 0.5 to fire, at 1
    // to wrap, and ends at 0.2.
    while (!IsDestroyed() && (!wasRunning || IsActiveAndEnabled())) {
        if (FireDueEvent()) continue;
        const Transition* transition = DueTransition();
        if (transition && transitionsAtOnce++ < kMaxTransitionsAtOnce) {
            Take(*transition);
        } else if (current->loops && time >= current->length) {
            time = 0;
            nextEvent = 0;
            poseStale = true;
        } else if (secondsLeft > 0) {
            secondsLeft = PassTime(secondsLeft);
            transitionsAtOnce = 0;
        } else {
            // A due transition held back by the limit keeps the animator awake, so it is tried
            // again on the next step.
            resting = !transition && time >= current->length && fadeLeft <= 0;
            break;
        }
    }
    ShowPose();
    advancing = false;
}

bool Animator::FireDueEvent() {
    if (nextEvent >= current->events.size() || current->events[nextEvent].time > time) return false;
    // Moves on before the call, because the action may enter another clip and set the index anew.
    const auto& event = current->events[nextEvent++];
    ShowPose();
    Call(event.action);
    return true;
}

void Animator::Call(const AnimationClip::Action& action) const {
    // A standard exception is logged and goes no further, so the remaining actions and the step
    // carry on.
    try {
        action();
    } catch (const std::exception& error) {
        Log::Caught("Exception in an animation event of " + SceneObject().Path() + ": " + error.what());
    }
}

double Animator::NextStop() const {
    float stop = nextEvent < current->events.size() ? current->events[nextEvent].time : current->length;
    for (const Transition& transition : current->transitions) {
        // Exit times already reached are left out; stopping at one again would make no progress.
        if (transition.exitTime && *transition.exitTime > time) stop = std::min(stop, *transition.exitTime);
    }
    return stop;
}

/// Goes no further than the next moment at which something may happen, and returns the seconds that are left over.
double Animator::PassTime(double seconds) {
    const double ownRate = Forwards(speed);
    const double clipSpeed = current->speed * (current->speedParameter ? Get(*current->speedParameter, 1) : 1);
    // At the end of the clip its time stands still, yet a fade can still run out. Fades follow the
    // animator's speed, not the clip's.
    const double rate = time < current->length ? ownRate * Forwards(clipSpeed) : 0;

    double spent = seconds;
    if (rate > 0) {
        const double stop = NextStop();
        if (time + seconds * rate + kTimeTolerance >= stop) {
            // At rate 2, going from 0.4 to a stop at 0.5 takes 0.05 s; of a 0.1 s step, 0.05 s is
            // handed back.
            spent = std::min(seconds, (stop - time) / rate);
            time = stop;
        } else {
            time += seconds * rate;
        }
        poseStale = true;
    }
    if (fadeLeft > 0) {
        fadeLeft -= spent * ownRate;
        poseStale = true;
    }
    return seconds - spent;
}

void Animator::ShowPose() {
    if (!std::exchange(poseStale, false)) return;
    // With 0.15 s left of a 0.2 s fade the new clip weighs 0.25. Without a fade the division is
    // never reached.
    const float weight = fadeLeft > 0 ? static_cast<float>(1 - fadeLeft / fadeLength) : 1;
    for (const auto& track : current->tracks) channels.Drive(track.channel, track.At(static_cast<float>(time)), weight);
    channels.ReturnReleased(weight);
}

}  // namespace tarnwick
