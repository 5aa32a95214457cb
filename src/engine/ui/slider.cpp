/*
 * Keeps a value within its bounds and mirrors it in the anchors of the fill and the handle.
 * Pointer input becomes a share of the track, then a value, and goes through SetValue like a call
 * from code does.
 */
#include "engine/ui/slider.h"

namespace tarnwick {

void Slider::SetValue(float newValue, bool notify) {
    // Clamping comes last, so the bounds win over rounding: with a minimum of 0.5, 0.2 rounds to 0
    // and ends as 0.5.
    newValue = Clamp(wholeNumbers ? Round(newValue) : newValue, minValue, maxValue);
    const bool changed = std::exchange(value, newValue) != newValue;
    ShowValue();
    if (changed && notify) onValueChanged.Emit(value);
}

void Slider::ShowValue() {
    const int axis = vertical ? 1 : 0;
    const float share = InverseLerp(minValue, maxValue, value);
    for (const Ref<UiRect>& part : {fill, handle}) {
        if (!part) continue;
        Placement placement = part->GetPlacement();
        // For a share of 0.25 the fill spans 0 to 0.25, while both of the handle's anchors sit at
        // 0.25.
        placement.anchorMin[axis] = part == fill ? 0 : share;
        placement.anchorMax[axis] = share;
        part->SetPlacement(placement);
    }
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    const Ref<UiRect> part = handle ? handle : fill;
    const UiRect& track = part ? UiRect::Of(*part->SceneObject().Parent()) : Area();
    const int axis = vertical ? 1 : 0;
    const Rect span = track.LocalRect();
    const float share = InverseLerp(span.min[axis], span.max[axis], track.ScreenToLocal(pointer.position)[axis]);
    SetValue(Lerp(minValue, maxValue, share));
}

}  // namespace tarnwick
