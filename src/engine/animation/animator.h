#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animated_channels.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A state machine whose states are clips, steered through named parameters. It runs whether or not anything is drawn,
/// and passes every event and transition at its own moment, however long the frame. While it is disabled or inactive
/// it stands still and keeps its state and parameters.
class Animator final : public Component {
public:
    /// Game and Unscaled advance between Update and LateUpdate; PhysicsStep between FixedUpdate and the world step.
    enum class Timing { Game, Unscaled, PhysicsStep };

    explicit Animator(Timing timing = Timing::Game) : timing(timing) {}

    Timing timing;
    /// At 0 no time passes, but transitions are still taken. Nothing plays backwards.
    float speed = 1;

    /// Adds a state; the first is where the animator starts. Clips are not added from within events.
    AnimationClip& Clip(std::string name, float length = 0);

    // Parameters need no declaration and read as 0 until set. They act when the animator next advances.

    void SetBool(AnimatorId id, bool value) { Set(id, value ? 1 : 0); }
    void SetInteger(AnimatorId id, int value) { Set(id, value); }
    void SetFloat(AnimatorId id, float value) { Set(id, value); }
    void SetTrigger(AnimatorId id) { Set(id, 1); }
    void ResetTrigger(AnimatorId id) { Set(id, 0); }
    /// Also tells whether a trigger is waiting.
    bool GetBool(AnimatorId id) const { return Get(id) != 0; }
    int GetInteger(AnimatorId id) const { return static_cast<int>(Get(id)); }
    float GetFloat(AnimatorId id) const { return static_cast<float>(Get(id)); }

    /// A state is the current one from the start of the fade into it.
    bool IsInState(AnimatorId state) const { return current && current->id == state; }
    /// Empty while there is no clip.
    std::string_view StateName() const { return current ? current->name : std::string_view(); }
    /// From 0 at the start of the clip, or of a round of its loop, to 1 at its end.
    float NormalizedTime() const;

    /// Enters a state now, at a share of its length. Events before that point are passed over. Throws for an unknown
    /// state.
    void Play(AnimatorId state, float normalizedTime = 0, float fade = 0);
    /// Takes the transitions that are due and lets `seconds` pass, as a frame does.
    void Advance(float seconds);

private:
    friend class AnimationClip;
    using Transition = AnimationClip::Transition;

    struct Parameter {
        AnimatorId id;
        double value = 0;
    };

    int ExecutionOrder() const override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    /// Leaves the calls of the hook that the timing does not advance in.
    void Follow(Timing by);
    /// Whether advancing would change nothing: what Advance itself would find first.
    bool IsResting() const { return resting && linked; }

    void Set(AnimatorId id, double value);
    double Get(AnimatorId id, double unset = 0) const;

    AnimationClip* FindClip(AnimatorId state) const;
    void LinkTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    bool IsDue(const Transition& transition) const;
    const Transition* DueTransition() const;
    void Take(const Transition& transition);
    float StartOffset(const AnimationClip& clip) const;
    void Enter(AnimationClip& clip, float normalizedTime, float fade);

    bool FireDueEvent();
    void Call(const AnimationClip::Action& action) const;
    double NextStop() const;
    double PassTime(double seconds);
    void ShowPose();

    std::vector<std::unique_ptr<AnimationClip>> clips;
    std::vector<Transition> anyStateTransitions;
    std::vector<Parameter> parameters;
    std::uint64_t parameterChanges = 1;  // a transition that saw 0 has not been asked yet
    AnimatedChannels channels;

    AnimationClip* current = nullptr;
    double time = 0;  // seconds into the current clip
    std::size_t nextEvent = 0;
    double fadeLength = 0;
    double fadeLeft = 0;
    bool linked = false;
    bool entered = false;
    bool advancing = false;
    bool poseStale = false;
    bool resting = false;  // nothing will happen until a parameter changes
};

inline Animator& AddAnimator(GameObject& object, Animator::Timing timing = Animator::Timing::Game) {
    return object.AddComponent<Animator>(timing);
}

}  // namespace tarnwick
