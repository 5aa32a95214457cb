#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tarnwick {

class TabletButton;
class UiRect;

/// Eases tall contents up and down behind a window on the tablet.
class TabletSimpleScroll : public Component {
public:
    Ref<UiRect> scrollContents;
    Ref<UiRect> scrollContainer;
    /// Towards the top.
    Ref<TabletButton> scrollPlusButton;
    Ref<TabletButton> scrollMinusButton;
    float scrollAmount = 300;
    /// How far the contents should be raised.
    float targetPosition = 0;
    /// From the distance left, times the frame time, to this frame's step.
    Curve scrollSpeed;

    void OnClickScrollPlus() { ScrollBy(-scrollAmount); }
    void OnClickScrollMinus() { ScrollBy(scrollAmount); }
    /// For a screen's OnCursorScroll; up is positive.
    void ApplyScrolling(float yScroll) { ScrollBy(scrollAmount * yScroll * -10); }
    void ResetScrolling();

private:
    void Update() override;

    float MaxPosition() const;
    void ScrollBy(float distance);
};

}  // namespace tarnwick
