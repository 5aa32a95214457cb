/*
 * Derives the line's position from a timer while the line is wanted and too wide for its window,
 * and puts it at rest otherwise.
 */
#include "game/tablet/scrolly_hover_text.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/cursors/pickable_button.h"

namespace tarnwick {

void ScrollyHoverText::Awake() {
    scrolledTransform = scrollableText ? Ref<UiRect>(scrollableText->Area()) : scrollableElement;
}

void ScrollyHoverText::MoveTo(float x) {
    scrolledTransform->SetAnchoredPosition({x, scrolledTransform->AnchoredPosition().y});
}

void ScrollyHoverText::Recentre() {
    MoveTo(std::max(0.0f, scrolledTransform->Width() - containerTransform->Width()) / 2);
}

void ScrollyHoverText::Update() {
    const bool wanted = scrollOnce || alwaysScroll || (pickableButton && !pickableButton->hoveredCursors.empty());
    const bool justStarted = !std::exchange(scrolling, wanted) && wanted;
    const float width = scrolledTransform->Width();
    const float window = containerTransform->Width();
    if (!scrolling || width <= window) return Recentre();

    // A pass runs from just beyond the right edge to just beyond the left, and a fresh one starts in between, at 0.
    const float pivot = scrolledTransform->Pivot().x;
    // A width of 600, a window of 400 and a pivot of 0.5 give 500, and the pass ends 1000 units
    // further left, at -500.
    const float entry = width * pivot + window * (1 - pivot);
    const float passSeconds = (width + window) / scrollSpeed;
    if (justStarted) scrollTimer = entry / scrollSpeed;
    MoveTo(entry - scrollTimer * scrollSpeed);

    // Unscaled, so the game speed does not change how fast the line runs.
    scrollTimer += Time::UnscaledDelta();
    if (scrollTimer <= passSeconds) return;
    scrollTimer -= passSeconds;
    if (std::exchange(scrollOnce, false)) {
        scrollableText->text.clear();
        scrolling = false;
    }
}

}  // namespace tarnwick
