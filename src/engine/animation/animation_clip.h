#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/condition.h"
#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace tarnwick {

class Animator;
class GameObject;

/// One state of an animator: what it shows, what it calls on the way, and when it is left. Times are seconds into the
/// clip, and keys come in ascending time. Every operation returns the clip, so that an animator is one expression:
///
///     piece.animator = AddAnimator(art).Clip("Idle").To("Bounce", {when::Trigger("Hit")})
///         .Clip("Bounce", 0.25f).ScaleY({{0, 1}, {0.1f, 0.6f}, {0.25f, 1}}).Event(0.25f, piece, &Pad::Rearm)
///         .Then("Idle");
class AnimationClip {
public:
    template <class Value>
    struct Key {
        float time = 0;
        Value value{};
        /// How the value arrives at this key, where that differs from the rest of the track.
        std::optional<Ease> ease = std::nullopt;
    };
    using Keys = std::vector<Key<float>>;
    using Conditions = std::vector<AnimatorCondition>;
    using Action = std::function<void()>;

    AnimationClip(Animator& animator, std::string name, float length);
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    const std::string& Name() const { return name; }
    float Length() const { return length; }

    /// Goes on with another clip of the same animator.
    AnimationClip& Clip(std::string clipName, float clipLength = 0);
    Animator& GetAnimator() const { return animator; }
    operator Ref<Animator>() const;

    // Playback

    /// Without this the clip stays at its end.
    AnimationClip& Loop();
    AnimationClip& Speed(float factor);
    /// Multiplies the speed by a float parameter, which starts at 1 unless it has been set.
    AnimationClip& SpeedFrom(AnimatorId parameter);
    /// Starts at the share of its length that a float parameter gives.
    AnimationClip& OffsetFrom(AnimatorId parameter);
    /// Leaves what earlier clips changed as it is. Otherwise all that this clip has no track for goes back to what it
    /// was before the animator took it over, so that an empty clip is the rest pose.
    AnimationClip& KeepPose();

    // Tracks of an object's local pose. They move the animator's own object until On names another.

    AnimationClip& On(GameObject& object);
    AnimationClip& X(Keys keys, Ease ease = Ease::Linear);
    AnimationClip& Y(Keys keys, Ease ease = Ease::Linear);
    AnimationClip& Position(const std::vector<Key<Vec2>>& keys, Ease ease = Ease::Linear);
    /// Degrees, not wrapped: 0 to 720 is two turns.
    AnimationClip& Rotation(Keys keys, Ease ease = Ease::Linear);
    AnimationClip& ScaleX(Keys keys, Ease ease = Ease::Linear);
    AnimationClip& ScaleY(Keys keys, Ease ease = Ease::Linear);
    AnimationClip& Scale(const Keys& keys, Ease ease = Ease::Linear);
    /// Scales y by the keys and x by their inverse.
    AnimationClip& Squash(Keys keys, Ease ease = Ease::Linear);
    /// A flag that goes on and off within one frame is not seen: what must not be missed is an Event.
    AnimationClip& Active(const std::vector<Key<bool>>& keys);

    // Tracks of components. Tint and Alpha take any with a `color`, Sprites and Frames any with a `sprite`.

    template <class T, class Base>
    AnimationClip& Float(T& component, float Base::*field, Keys keys, Ease ease = Ease::Linear) {
        return Field(component, component.*field, std::move(keys), ease);
    }
    /// Jumps from key to key, also during a fade.
    template <class T, class Base>
    AnimationClip& Steps(T& component, int Base::*field, const std::vector<Key<int>>& keys) {
        return IntField(component, component.*field, keys);
    }
    /// For a value behind a getter and a setter; `property` tells it from others of that component.
    AnimationClip& Float(Object& component, AnimatorId property, std::function<float()> read,
                         std::function<void(float)> write, Keys keys, Ease ease = Ease::Linear);
    template <class T>
    AnimationClip& Tint(T& component, const std::vector<Key<Color>>& keys, Ease ease = Ease::Linear) {
        return ColorField(component, component.color, keys, ease);
    }
    template <class T>
    AnimationClip& Alpha(T& component, Keys keys, Ease ease = Ease::Linear) {
        return Field(component, component.color.a, std::move(keys), ease);
    }
    template <class T>
    AnimationClip& Sprites(T& component, const std::vector<Key<Sprite>>& keys) {
        return SpriteField(component, component.sprite, keys);
    }
    /// Shows each sprite for an equal share of the clip.
    template <class T>
    AnimationClip& Frames(T& component, const std::vector<Sprite>& frames) {
        return SpriteField(component, component.sprite, SpreadEvenly(frames));
    }

    // Calls. An event sees the pose of its own moment, and events of one moment come in the order they were added.

    AnimationClip& Event(float time, Action action);
    /// Calls a member function, for as long as the component exists.
    template <class T, class Method, class... Args>
    AnimationClip& Event(float time, T& component, Method method, Args... args) {
        return Event(time, Bind(component, method, args...));
    }
    AnimationClip& OnEnter(Action action);
    template <class T, class Method, class... Args>
    AnimationClip& OnEnter(T& component, Method method, Args... args) {
        return OnEnter(Bind(component, method, args...));
    }
    AnimationClip& OnExit(Action action);
    template <class T, class Method, class... Args>
    AnimationClip& OnExit(T& component, Method method, Args... args) {
        return OnExit(Bind(component, method, args...));
    }

    // Transitions. The first whose conditions all hold is taken. Over `fade` seconds the pose blends from what it was.

    /// Leaves as soon as the conditions hold.
    AnimationClip& To(std::string state, Conditions conditions, float fade = 0);
    /// Leaves at the end of the clip, or of a round of its loop.
    AnimationClip& Then(std::string state, Conditions conditions = {}, float fade = 0);
    /// Leaves from `time` on; a loop only as it passes that time.
    AnimationClip& ToAt(float time, std::string state, Conditions conditions = {}, float fade = 0);
    /// Comes here from any state, ahead of that state's own transitions. Only a trigger restarts the clip; other
    /// conditions that go on holding keep the any-state transitions added later from being taken.
    AnimationClip& FromAny(Conditions conditions, float fade = 0);

private:
    friend class Animator;

    struct Track {
        int channel = 0;
        Ease ease = Ease::Linear;
        Keys keys;

        float At(float time) const;
    };
    struct TimedAction {
        float time = 0;
        Action action;
    };
    struct Transition {
        std::string state;
        Conditions conditions;
        float fade = 0;
        std::optional<float> exitTime;
        AnimationClip* target = nullptr;
        // Whether the conditions hold, as of the animator's count of parameter changes: until one changes, it stands.
        mutable std::uint64_t conditionsSeenAt = 0;
        mutable bool conditionsHold = false;
    };

    template <class T, class Method, class... Args>
    static Action Bind(T& component, Method method, Args... args) {
        return [receiver = Ref<T>(component), method, args...] {
            if (receiver) ((*receiver).*method)(args...);
        };
    }

    AnimationClip& AddTrack(int channel, Keys keys, Ease ease);
    AnimationClip& PoseAxis(bool scale, int axis, Keys keys, Ease ease);
    AnimationClip& Field(Object& owner, float& field, Keys keys, Ease ease);
    AnimationClip& IntField(Object& owner, int& field, const std::vector<Key<int>>& keys);
    AnimationClip& ColorField(Object& owner, Color& field, const std::vector<Key<Color>>& keys, Ease ease);
    AnimationClip& SpriteField(Object& owner, Sprite& field, const std::vector<Key<Sprite>>& keys);
    std::vector<Key<Sprite>> SpreadEvenly(const std::vector<Sprite>& frames) const;
    void RequireWithinClip(float time) const;

    Animator& animator;
    std::string name;
    AnimatorId id;
    float length = 0;
    bool loops = false;
    bool keepsPose = false;
    float speed = 1;
    std::optional<AnimatorId> speedParameter;
    std::optional<AnimatorId> offsetParameter;
    Ref<GameObject> subject;
    std::vector<Track> tracks;
    std::vector<TimedAction> events;  // by time
    std::vector<Action> enterActions;
    std::vector<Action> exitActions;
    std::vector<Transition> transitions;
};

}  // namespace tarnwick
