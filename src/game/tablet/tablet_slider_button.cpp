/*
 * Turns the cursors' place on the bar into a value and moves the marks to match. A press and each
 * held frame both go through FollowCursors, so listeners hear of a drag while it goes on.
 */
#include "game/tablet/tablet_slider_button.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/cursors/pick_cursor.h"

namespace tarnwick {

void TabletSliderButton::SetValue(float newValue, bool sendEvent) {
    value = newValue;
    for (const Ref<Image>& part : {sliderImage, markerImage}) {
        // A value of 0.25 on a bar 400 wide puts both parts 100 from its left end.
        if (part) part->SceneObject().SetLocalPosition(Vec2(barArea->Width() * newValue, 0));
    }
    if (sendEvent) onValueChange.Emit();
}

void TabletSliderButton::OnAccept(Ref<PickCursor> /*cursor*/) {
    Audio::PostEvent("UI_Tablet_Slider_Click", SceneObject());
    FollowCursors();
}

void TabletSliderButton::Update() {
    TabletButton::Update();
    // A mouse passes over things all the time, and a finger's cursor stays where the finger lifted.
    const bool pressed = Input::TouchCount() > 0 || std::any_of(trackedCursors.begin(), trackedCursors.end(),
                                                                [](const auto& cursor) { return cursor->Held(); });
    if (pressed) FollowCursors();
}

void TabletSliderButton::FollowCursors() {
    // Without a tracked cursor there is no position to average, so the value stays.
    if (HasTrackedCursors())
        SetValue(GetNormalizedXPositionInContainer(*barArea, AverageTrackedCursorPosition()), true);
}

}  // namespace tarnwick
