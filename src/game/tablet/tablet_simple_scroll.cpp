/*
 * Scrolls by moving a clamped target and easing the contents towards it in Update, which also
 * greys the button that has nowhere left to go.
 */
#include "game/tablet/tablet_simple_scroll.h"

#include "engine/core/time.h"
#include "engine/ui/ui_rect.h"
#include "game/tablet/tablet_button.h"

namespace tarnwick {
namespace {

// Only a change, because setting the state also wipes the hover colour.
void DisableScrollButton(Ref<TabletButton> button, bool disabled) {
    if (button && button->disabled != disabled) button->SetDisabled(disabled);
}

}  // namespace

float TabletSimpleScroll::MaxPosition() const {
    // Contents shorter than the window give 0, which keeps the clamp's range valid; 900 in a
    // window of 600 gives 300.
    return std::max(0.0f, scrollContents->Height() - scrollContainer->Height());
}

void TabletSimpleScroll::ScrollBy(float distance) {
    targetPosition = Clamp(targetPosition + distance, 0.0f, MaxPosition());
}

void TabletSimpleScroll::ResetScrolling() { scrollContents->SetAnchoredPosition({0, 0}); }

void TabletSimpleScroll::Update() {
    const float max = MaxPosition();
    const bool scrolls = scrollContainer->SceneObject().ActiveInHierarchy() && max > 0;
    if (scrolls) {
        const float from = scrollContents->AnchoredPosition().y;
        const float step = scrollSpeed.Evaluate(Time::Delta() * std::abs(from - targetPosition));
        const float to = MoveTowards(from, targetPosition, step);
        // The last unit before the top snaps to 0, and `max` pulls the contents back if they have
        // shrunk.
        scrollContents->SetAnchoredPosition({0, targetPosition == 0 && to < 1 ? 0 : std::min(to, max)});
    }
    DisableScrollButton(scrollPlusButton, !scrolls || targetPosition == 0);
    // The bottom counts as reached one unit early: with `max` 300, a target of 299 disables the
    // button.
    DisableScrollButton(scrollMinusButton, !scrolls || targetPosition >= max - 1);
}

}  // namespace tarnwick
