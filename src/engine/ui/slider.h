#pragma once

#include "engine/ui/control.h"

namespace tarnwick {

/// Follows a pointer that pressed it, from the left or the bottom of its track.
class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Both optional, and children of the track. With neither, the slider's own rectangle is the track.
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue, bool notify = true);

    void OnPointerDown(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

private:
    void Awake() override { SetValue(value, false); }
    void ShowValue();

    float value = 0;
};

}  // namespace tarnwick
