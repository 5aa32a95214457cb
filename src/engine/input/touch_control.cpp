/*
 * Shares out fingers among the on-screen buttons and sticks. Enabled controls enter themselves in
 * one list, which the lookups by name and by place walk. In each frame `Update` shows or hides its
 * control, drops fingers that are gone, adopts those that have just landed on it and passes the
 * first one still down to `Follow`, which a button turns into press and release and a stick into a
 * direction.
 */
#include "engine/input/touch_control.h"

#include "engine/core/collections.h"
#include "engine/input/input.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_stick.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

namespace tarnwick {
namespace {

// Does not own the controls; `OnDisable` has to take each one out again.
std::vector<TouchControl*> enabledControls;

}  // namespace

Ref<TouchControl> TouchControl::Find(std::string_view name) {
    for (TouchControl* control : enabledControls) {
        if (control->SceneObject().Name() == name) return control;
    }
    return nullptr;
}

bool TouchControl::IsAt(Vec2 screenPoint) {
    for (const TouchControl* control : enabledControls) {
        if (control->IsDrawn() && control->active && control->image->Area().ContainsScreenPoint(screenPoint))
            return true;
        // An owned finger counts even off the image. Positions are compared exactly, so this
        // matches only a point taken from the touch itself.
        for (const Touch& touch : Input::Touches()) {
            if (touch.position == screenPoint && control->Owns(touch)) return true;
        }
    }
    return false;
}

void TouchControl::SetVisible(bool value) {
    visible = value;
    // `ShowAsDrawn` acts only on a change, so the opposite is stored first to make it set image
    // and trimmings again.
    drawn = !IsDrawn();  // shown afresh
    ShowAsDrawn();
}

bool TouchControl::IsDrawn() const { return visible && (!fingersOnly || Input::FingersInUse()); }

void TouchControl::ShowAsDrawn() {
    const bool now = IsDrawn();
    if (std::exchange(drawn, now) == now) return;
    image->SetEnabled(now);
    if (trimmings) trimmings->SetActive(now);
}

void TouchControl::OnEnable() { enabledControls.push_back(this); }

void TouchControl::OnDisable() {
    Remove(enabledControls, this);
    fingers.clear();
}

bool TouchControl::Catches(Vec2 screenPoint) const {
    return image->Area().ContainsScreenPoint(screenPoint) &&
           (!uiCompatibility || Ui::TopHit(screenPoint) == &SceneObject());
}

bool TouchControl::Owns(const Touch& touch) const { return Contains(fingers, touch.fingerId); }

void TouchControl::Update() {
    ShowAsDrawn();
    // A finger is let go a frame after it lifts, so that its last position is not taken for a tap elsewhere.
    std::erase_if(fingers, [this](std::int64_t id) {
        // An id that is landing again belongs to a new finger, so the old claim ends. This has to
        // run before the loop below, or it would drop the fingers just adopted there.
        return !TakesFingers() || std::ranges::none_of(Input::Touches(), [id](const Touch& touch) {
            return touch.fingerId == id && touch.phase != TouchPhase::Began;
        });
    });

    const Touch* first = nullptr;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && TakesFingers() && Catches(touch.position))
            fingers.push_back(touch.fingerId);
        // A lifted finger is still owned but not passed on, so `Follow` sees the release in the
        // frame of the lift.
        if (!first && touch.phase != TouchPhase::Ended && Owns(touch)) first = &touch;
    }
    Follow(first);
}

ButtonState TouchButton::StateOf(std::string_view name) {
    // Only enabled buttons are found, so a disabled one reads as at rest too.
    const Ref<TouchButton> button = Find(name);
    return button ? button->state : ButtonState();
}

void TouchButton::Follow(const Touch* finger) {
    state.BeginFrame();
    state.Set(finger != nullptr);

    constexpr float kSquashedScale = 0.88f;
    // The full squash takes 0.12 / 2.5 = 0.048 seconds.
    constexpr float kScalePerSecond = 2.5f;
    const float scale = SceneObject().LocalScale().x;
    const float wanted = state.held || showPressed ? kSquashedScale : 1;
    if (scale != wanted)
        SceneObject().SetLocalScale(MoveTowards(scale, wanted, kScalePerSecond * Time::UnscaledDelta()));

    if (state.wentDown) onDown.Emit();
}

bool TouchStick::Catches(Vec2 screenPoint) const {
    if (!dynamic) return TouchControl::Catches(screenPoint);
    // Other controls go first: a finger landing on a button inside the stick's area stays with the
    // button.
    if (IsAt(screenPoint) || (uiCompatibility && Ui::IsOverControl(screenPoint))) return false;
    return area.Contains(screenPoint / Screen::Size());
}

void TouchStick::Follow(const Touch* finger) {
    UiRect& rect = image->Area();
    if (dynamic) {
        SetVisible(finger != nullptr);
        // Only the landing moves the stick to the finger; after that the distance between them is
        // the tilt.
        if (finger && finger->phase == TouchPhase::Began)
            rect.SetAnchoredPosition(rect.AnchoredPosition() + rect.ScreenToLocal(finger->position));
    }
    // With a reach of 100, a finger 50 away gives 0.5, and one 150 away is cut from 1.5 to 1,
    // which also keeps the knob within reach.
    value = finger ? ClampLength(rect.ScreenToLocal(finger->position) / reach, 1) : Vec2();
    if (knob) knob->SetAnchoredPosition(value * reach);
}

}  // namespace tarnwick
