#pragma once

#include "game/tablet/tablet_button.h"

namespace tarnwick {

/// A value from 0 to 1 that follows the cursors that press it. It needs `tracksCursors`.
class TabletSliderButton : public TabletButton {
public:
    /// Its pivot is at its left end, where the value is 0.
    Ref<UiRect> barArea;
    // Children of the bar.
    Ref<Image> sliderImage;
    Ref<Image> markerImage;
    float value = 0;
    Signal<> onValueChange;

    void SetValue(float newValue, bool sendEvent);
    void OnAccept(Ref<PickCursor> cursor) override;

private:
    void Update() override;

    void FollowCursors();
};

}  // namespace tarnwick
