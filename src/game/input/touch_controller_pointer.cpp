/*
 * Turns fingers and the mouse into a pointing position, a long press and Accept events.
 * FollowMouse and GetVector share lastV2, the last place pointed at away from the touch controls.
 * FollowMouse also judges at the press whether a click puts a piece down; TrackLongPress and
 * LateUpdate read that answer, so it has to see a press before they act on it. A tap runs from
 * LateUpdate through TrackTap to SendTappedAccept.
 */
#include "engine/input/input.h"
#include "engine/input/touch_button.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/input/touch_controller.h"

namespace tarnwick {
namespace {

/// Seconds after which a still finger counts as held.
constexpr float kHoldTime = 0.5f;
/// A finger that moves later than this is dragging, and taps nothing.
constexpr float kSettleTime = 0.2f;

const Touch* OnlyTouch() { return Input::TouchCount() == 1 ? &Input::Touches().front() : nullptr; }

}  // namespace

bool TouchController::IsOverTouchControl(Vec2 position) {
    if (TouchControl::IsAt(position)) return true;
    static std::vector<Ref<GameObject>> hits;
    Ui::HitTest(position, hits);
    return std::ranges::any_of(
        hits, [](const Ref<GameObject>& hit) { return hit->GetComponent<Button>() || hit->GetComponent<Slider>(); });
}

Vec2 TouchController::GetVector(bool /*absolute*/) {
    if (!mouseActive) return ReadStick();
    const std::span<const Touch> touches = Input::Touches();
    // Searches backwards, so the last finger off the controls wins: with A and B on open ground
    // and C on a button, B gives the position.
    const auto last = std::find_if(touches.rbegin(), touches.rend(),
                                   [](const Touch& touch) { return !IsOverTouchControl(touch.position); });
    // With no such finger lastV2 stays as it was, and the vector keeps its last place.
    if (last != touches.rend()) {
        lastV2 = last->position;
        pointsWithMouse = last->isMouse;
    }
    return lastV2;
}

void TouchController::FollowMouse() {
    const Touch* touch = OnlyTouch();
    // Between Began and Ended neither branch runs, so the answer given at the press holds for the
    // whole click.
    if (!touch || !touch->isMouse || touch->phase == TouchPhase::Ended) {
        isPlacingClick = false;
    } else if (touch->phase == TouchPhase::Began) {
        // "Accept" shows while a piece is held.
        const Ref<TouchButton> accept = TouchButton::Find("Accept");
        isPlacingClick = accept && accept->IsVisible() && !IsOverTouchControl(touch->position);
    }

    const bool hovers = Input::TouchCount() == 0 && Input::PointerIsMouse() && Input::MousePosition() != lastMousePos;
    // Stored during presses too, or a drag would count as a hover once the button is up.
    lastMousePos = Input::MousePosition();
    if (hovers && !IsOverTouchControl(lastMousePos)) {
        lastV2 = lastMousePos;
        pointsWithMouse = true;
    }
}

void TouchController::TrackLongPress() {
    const Touch* touch = OnlyTouch();
    if (touch && touch->phase == TouchPhase::Began) isTouchEnd = false;
    if (!touch || touch->phase == TouchPhase::Began) {
        touchTimer = 0;
        isTouch = false;
    }
    // After a move isTouchEnd shuts the gesture until the next Began.
    if (!touch || isTouchEnd) return;

    if (touch->phase == TouchPhase::Moved) {
        touchTimer = 0;
        isTouch = false;
        isTouchEnd = true;
    } else if (touchTimer > kHoldTime && !isTouch) {
        touchTimer = 0;
        // The click that put a piece down must not pick it up again.
        isTouch = !isPlacingClick;
        return;
    }
    touchTimer += Time::Delta();
}

void TouchController::LateUpdate() {
    if (std::exchange(mainMenuBegin, false)) SendTappedAccept();

    if (Input::TouchCount() != 1) EndTap();
    if (Input::TouchCount() == 0 || !isMouseAccept || isPlacingClick || IsOverTouchControl(Input::MousePosition()))
        return;
    if (OnlyTouch()) TrackTap(*OnlyTouch());
    if (Input::GetMouseButtonUp(0)) Send(InputKey::Accept, false, true);
}

void TouchController::TrackTap(const Touch& touch) {
    // A finger whose Began was not seen here, such as one that slid off a button, cannot become a
    // tap.
    isHover |= touch.phase == TouchPhase::Began;
    if (!isHover) return;

    hoverTimer += Time::Delta();
    // Holding for 0.5 s taps just as lifting does. A move at 0.1 s is forgiven; one at 0.3 s drops
    // the tap.
    if (hoverTimer >= kHoldTime || touch.phase == TouchPhase::Ended) {
        EndTap();
        SendTappedAccept();
    } else if (touch.phase == TouchPhase::Moved && hoverTimer > kSettleTime) {
        EndTap();
    }
}

void TouchController::SendTappedAccept() {
    InputEvent press(GetControlMask(), InputKey::Accept, true, true);
    press.tapped = true;
    Notify(press);
}

void TouchController::EndTap() {
    isHover = false;
    hoverTimer = 0;
}

}  // namespace tarnwick
