/*
 * Describes a clip step by step: each call adds a track, event, action or transition, or sets an
 * option, and most return the clip so that calls can be chained. Whatever a track moves is turned
 * into float keys and a channel of the animator, which reads and writes the real value. Tracks of
 * the same value share a channel across clips, and that is how one clip can blend into the next.
 * Transitions name their state as text, so it may be added later.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/animator.h"

namespace tarnwick {
namespace {

using Blend = AnimatedChannels::Blend;

template <class Value, class Convert>
AnimationClip::Keys FloatKeys(const std::vector<AnimationClip::Key<Value>>& keys, Convert convert) {
    AnimationClip::Keys converted;
    converted.reserve(keys.size());
    for (const auto& key : keys) converted.push_back({key.time, static_cast<float>(convert(key.value)), key.ease});
    return converted;
}

}  // namespace

// The id is made from this->name because the parameter has been moved from by then. For that to
// work, the member `name` must be declared before `id`.
AnimationClip::AnimationClip(Animator& animator, std::string name, float length)
    : animator(animator), name(std::move(name)), id(this->name), length(length), subject(animator.SceneObject()) {}

AnimationClip& AnimationClip::Clip(std::string clipName, float clipLength) {
    return animator.Clip(std::move(clipName), clipLength);
}

AnimationClip::operator Ref<Animator>() const { return animator; }

AnimationClip& AnimationClip::Loop() {
    // A clip of length 0 has no span to repeat, so the call leaves it unlooped.
    loops = length > 0;
    return *this;
}

AnimationClip& AnimationClip::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimationClip& AnimationClip::SpeedFrom(AnimatorId parameter) {
    speedParameter = parameter;
    return *this;
}

AnimationClip& AnimationClip::OffsetFrom(AnimatorId parameter) {
    offsetParameter = parameter;
    return *this;
}

AnimationClip& AnimationClip::KeepPose() {
    keepsPose = true;
    return *this;
}

AnimationClip& AnimationClip::On(GameObject& object) {
    // Applies to the pose, rotation and active tracks added from here on. Earlier ones keep their
    // object, which their callbacks hold by reference.
    subject = object;
    return *this;
}

AnimationClip& AnimationClip::X(Keys keys, Ease ease) { return PoseAxis(false, 0, std::move(keys), ease); }

AnimationClip& AnimationClip::Y(Keys keys, Ease ease) { return PoseAxis(false, 1, std::move(keys), ease); }

AnimationClip& AnimationClip::Position(const std::vector<Key<Vec2>>& keys, Ease ease) {
    X(FloatKeys(keys, [](Vec2 point) { return point.x; }), ease);
    return Y(FloatKeys(keys, [](Vec2 point) { return point.y; }), ease);
}

AnimationClip& AnimationClip::ScaleX(Keys keys, Ease ease) { return PoseAxis(true, 0, std::move(keys), ease); }

AnimationClip& AnimationClip::ScaleY(Keys keys, Ease ease) { return PoseAxis(true, 1, std::move(keys), ease); }

AnimationClip& AnimationClip::Scale(const Keys& keys, Ease ease) { return ScaleX(keys, ease).ScaleY(keys, ease); }

AnimationClip& AnimationClip::Squash(Keys keys, Ease ease) {
    // The width is the inverse of the height, so a height of 0.8 gives a width of 1.25. The floor
    // of 0.1 prevents a division by zero and keeps the width to 10 at most. It must come before
    // the next line, which moves the keys away.
    ScaleX(FloatKeys(keys, [](float height) { return 1 / std::max(height, 0.1f); }), ease);
    return ScaleY(std::move(keys), ease);
}

// Each axis has a channel of its own, told apart by property. Writing fetches the vector anew and
// changes one part, so the x and y tracks of an object do not undo each other. An unchanged value
// is not set again.
AnimationClip& AnimationClip::PoseAxis(bool scale, int axis, Keys keys, Ease ease) {
    static constexpr AnimatorId kProperties[2][2] = {{"x", "y"}, {"scale x", "scale y"}};
    GameObject& object = *subject;
    const auto read = [&object, scale, axis] { return (scale ? object.LocalScale() : object.LocalPosition())[axis]; };
    const auto write = [&object, scale, axis](float value) {
        Vec3 vector = scale ? object.LocalScale() : object.LocalPosition();
        if (vector[axis] == value) return;
        vector[axis] = value;
        if (scale) {
            object.SetLocalScale(vector);
        } else {
            object.SetLocalPosition(vector);
        }
    };
    return Float(object, kProperties[scale][axis], read, write, std::move(keys), ease);
}

AnimationClip& AnimationClip::Rotation(Keys keys, Ease ease) {
    GameObject& object = *subject;
    const int channel = animator.channels.Add(
        object, &object, "rotation", Blend::Angle, [&object] { return object.LocalRotation(); },
        [&object](float degrees) { object.SetLocalRotation(degrees); });
    return AddTrack(channel, std::move(keys), ease);
}

AnimationClip& AnimationClip::Active(const std::vector<Key<bool>>& keys) {
    GameObject& object = *subject;
    const int channel = animator.channels.Add(
        object, &object, "active", Blend::Switch, [&object] { return object.ActiveSelf() ? 1.0f : 0.0f; },
        [&object](float active) { object.SetActive(active != 0); });
    // True and false travel as 1 and 0. Hold and Switch keep them from passing through values in
    // between.
    return AddTrack(channel, FloatKeys(keys, std::identity()), Ease::Hold);
}

AnimationClip& AnimationClip::Float(Object& component, AnimatorId property, std::function<float()> read,
                                    std::function<void(float)> write, Keys keys, Ease ease) {
    const int channel =
        animator.channels.Add(component, &component, property, Blend::Linear, std::move(read), std::move(write));
    return AddTrack(channel, std::move(keys), ease);
}

AnimationClip& AnimationClip::Field(Object& owner, float& field, Keys keys, Ease ease) {
    // The field's address alone identifies the channel, so the property stays empty. The callbacks
    // refer to the field directly, which must therefore live as long as its owner.
    const int channel = animator.channels.Add(
        owner, &field, {}, Blend::Linear, [&field] { return field; }, [&field](float value) { field = value; });
    return AddTrack(channel, std::move(keys), ease);
}

AnimationClip& AnimationClip::IntField(Object& owner, int& field, const std::vector<Key<int>>& keys) {
    // A float holds whole numbers exactly up to 16,777,216; larger ones may be rounded on the way
    // through.
    const int channel = animator.channels.Add(
        owner, &field, {}, Blend::Switch, [&field] { return static_cast<float>(field); },
        [&field](float value) { field = static_cast<int>(value); });
    return AddTrack(channel, FloatKeys(keys, std::identity()), Ease::Hold);
}

AnimationClip& AnimationClip::ColorField(Object& owner, Color& field, const std::vector<Key<Color>>& keys, Ease ease) {
    // Each part of the colour gets a channel of its own, as its address differs.
    for (const auto part : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        Field(owner, field.*part, FloatKeys(keys, [part](Color color) { return color.*part; }), ease);
    }
    return *this;
}

AnimationClip& AnimationClip::SpriteField(Object& owner, Sprite& field, const std::vector<Key<Sprite>>& keys) {
    AnimatedChannels& channels = animator.channels;
    // A sprite cannot be blended, so the channel carries its place in the animator's sprite list.
    // Reading may add the present sprite to that list, so that it can be restored later.
    const int channel = channels.Add(
        owner, &field, {}, Blend::Switch, [&channels, &field] { return channels.NumberOf(field); },
        [&channels, &field](float number) { field = channels.SpriteOf(number); });
    return AddTrack(channel, FloatKeys(keys, [&](Sprite sprite) { return channels.NumberOf(sprite); }), Ease::Hold);
}

std::vector<AnimationClip::Key<Sprite>> AnimationClip::SpreadEvenly(const std::vector<Sprite>& frames) const {
    std::vector<Key<Sprite>> keys;
    for (const Sprite& frame : frames) {
        // The number of keys so far is the index of the frame. Four frames over a length of 1
        // start at 0, 0.25, 0.5 and 0.75, and the last stays until the end. No frames give no
        // keys, which AddTrack refuses.
        keys.push_back({length * static_cast<float>(keys.size()) / static_cast<float>(frames.size()), frame});
    }
    return keys;
}

AnimationClip& AnimationClip::AddTrack(int channel, Keys keys, Ease ease) {
    const auto earlier = [](const Key<float>& a, const Key<float>& b) { return a.time < b.time; };
    // Track::At relies on both conditions. Two keys may share a time, which makes the value jump
    // there.
    if (keys.empty() || !std::is_sorted(keys.begin(), keys.end(), earlier)) {
        throw std::invalid_argument("A track of the clip " + name + " needs keys in ascending time");
    }
    tracks.push_back({channel, ease, std::move(keys)});
    return *this;
}

float AnimationClip::Track::At(float time) const {
    // Finds the first key after `time`. Before the first key its value holds, and after the last
    // key that one's does. Between two keys the span cannot be zero, since the next is later than
    // `time` and the last is not. With 0 at time 0 and 10 at 0.5, time 0.25 has a share of 0.5,
    // which is 5 if the ease is linear. The ease is that of the key being approached, or else the
    // track's.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key<float>& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key<float>& last = *(next - 1);
    if (next == keys.end()) return last.value;
    const float share = (time - last.time) / (next->time - last.time);
    return LerpUnclamped(last.value, next->value, Eased(next->ease.value_or(ease), share));
}

void AnimationClip::RequireWithinClip(float time) const {
    // Written as a negated range so that NaN is refused too, as every comparison with it is false.
    if (!(time >= 0 && time <= length)) throw std::invalid_argument("The clip " + name + " never reaches that time");
}

AnimationClip& AnimationClip::Event(float time, Action action) {
    RequireWithinClip(time);
    // Goes in before the first later event, so events at the same time keep the order in which
    // they were added.
    const auto later = std::find_if(events.begin(), events.end(), [time](const auto& e) { return e.time > time; });
    events.insert(later, {time, std::move(action)});
    return *this;
}

AnimationClip& AnimationClip::OnEnter(Action action) {
    enterActions.push_back(std::move(action));
    return *this;
}

AnimationClip& AnimationClip::OnExit(Action action) {
    exitActions.push_back(std::move(action));
    return *this;
}

AnimationClip& AnimationClip::To(std::string state, Conditions conditions, float fade) {
    transitions.push_back({std::move(state), std::move(conditions), fade, std::nullopt});
    // The new transition holds just the name of its state, so the animator no longer counts as
    // linked.
    animator.linked = false;
    return *this;
}

AnimationClip& AnimationClip::Then(std::string state, Conditions conditions, float fade) {
    return ToAt(length, std::move(state), std::move(conditions), fade);
}

AnimationClip& AnimationClip::ToAt(float time, std::string state, Conditions conditions, float fade) {
    // Checked before To, so a time outside the clip throws without leaving a transition behind. To
    // then appends the entry that back() refers to.
    RequireWithinClip(time);
    To(std::move(state), std::move(conditions), fade);
    transitions.back().exitTime = time;
    return *this;
}

AnimationClip& AnimationClip::FromAny(Conditions conditions, float fade) {
    // Kept by the animator and not by a clip, as it leads here from any state. It passes a pointer
    // to this clip, which must not move afterwards.
    animator.anyStateTransitions.push_back({name, std::move(conditions), fade, std::nullopt, this});
    animator.linked = false;
    return *this;
}

}  // namespace tarnwick
