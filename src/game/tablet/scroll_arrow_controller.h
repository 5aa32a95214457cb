#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class HoldableButton;
class PickCursor;
class UiRect;

/// Scrolls a list on a page of the book while one of its arrows is held.
class ScrollArrowController : public Component {
public:
    Ref<UiRect> scrollContents;
    Ref<UiRect> scrollContainer;
    /// Towards the top.
    Ref<HoldableButton> scrollPlusButton;
    Ref<HoldableButton> scrollMinusButton;
    /// As a share of the speed of a held arrow.
    float autoScroll = 0;

    void OnClickScrollbarPlus();
    void OnClickScrollbarMinus();
    // These scroll by one click if the cursor is over the list, and say whether it is.
    bool OnPickCursorScrollPlus(const PickCursor& cursor);
    bool OnPickCursorScrollMinus(const PickCursor& cursor);
    void ResetScrolling();

private:
    void Awake() override { ShowArrows(false, false); }
    void Update() override;

    float MaxPosition() const;
    void ScrollBy(float distance);
    void ShowArrows(bool plus, bool minus);
};

}  // namespace tarnwick
