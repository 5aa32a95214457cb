/*
 * Scrolls by changing the vertical anchored position of the contents, from 0 at the top of the
 * list to MaxPosition at its end. Clicks, held arrows and the automatic scroll all pass through
 * ScrollBy, which keeps that range. Each frame then shows only the arrows that still have
 * somewhere to go.
 */
#include "game/tablet/scroll_arrow_controller.h"

#include "engine/core/time.h"
#include "engine/ui/ui_rect.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button_kinds.h"

namespace tarnwick {
namespace {

// In canvas units, and those a second.
constexpr float kArrowClick = 100;
constexpr float kArrowSpeed = 1000;
constexpr float kArrowSprintSpeed = 1500;

float HeldSpeed(const HoldableButton& arrow) {
    if (!arrow.Held()) return 0;
    return arrow.HeldWithSprint() ? kArrowSprintSpeed : kArrowSpeed;
}

}  // namespace

// Contents 900 high in a container of 600 can move by 300; contents that fit give 0, which Update
// takes as nothing to scroll.
float ScrollArrowController::MaxPosition() const {
    return std::max(0.0f, scrollContents->Height() - scrollContainer->Height());
}

void ScrollArrowController::ScrollBy(float distance) {
    scrollContents->SetAnchoredPosition(
        {0, Clamp(scrollContents->AnchoredPosition().y + distance, 0.0f, MaxPosition())});
}

void ScrollArrowController::ShowArrows(bool plus, bool minus) {
    scrollPlusButton->SceneObject().SetActive(plus);
    scrollMinusButton->SceneObject().SetActive(minus);
}

void ScrollArrowController::Update() {
    if (!scrollContainer->SceneObject().ActiveInHierarchy() || MaxPosition() == 0) return ShowArrows(false, false);
    // The minus arrow adds because a larger position lies further down the list. Both arrows held
    // at the same speed cancel out, and one held for 0.02 seconds moves the list by 20 units.
    ScrollBy((HeldSpeed(*scrollMinusButton) - HeldSpeed(*scrollPlusButton) + autoScroll * kArrowSpeed) * Time::Delta());
    const float position = scrollContents->AnchoredPosition().y;
    // The margin of 0.01 keeps a rounding error at either end from leaving an arrow on show that
    // does nothing.
    ShowArrows(position > 0.01f, position < MaxPosition() - 0.01f);
}

void ScrollArrowController::OnClickScrollbarPlus() { ScrollBy(-kArrowClick); }

void ScrollArrowController::OnClickScrollbarMinus() { ScrollBy(kArrowClick); }

bool ScrollArrowController::OnPickCursorScrollPlus(const PickCursor& cursor) {
    const bool over = PickableButton::IsPointInRect(cursor.cursorPoint->Position2D(), *scrollContainer);
    if (over) OnClickScrollbarPlus();
    return over;
}

bool ScrollArrowController::OnPickCursorScrollMinus(const PickCursor& cursor) {
    const bool over = PickableButton::IsPointInRect(cursor.cursorPoint->Position2D(), *scrollContainer);
    if (over) OnClickScrollbarMinus();
    return over;
}

void ScrollArrowController::ResetScrolling() { scrollContents->SetAnchoredPosition({0, 0}); }

}  // namespace tarnwick
