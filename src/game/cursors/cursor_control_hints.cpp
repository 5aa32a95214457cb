/*
 * Runs the set of hints of one cursor and lines up the touch buttons that float beside the touch
 * point. Changes to a hint go through Set, which passes them to the touch panel only if something
 * changed and `drivesTouchPanel` is on. Placing the floating row is a separate step: HideAll ends
 * with UpdateButton, while SetButtonVisible leaves the row where it is.
 */
#include "game/cursors/cursor_control_hints.h"

#include "engine/core/collections.h"
#include "engine/input/touch_control.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_state.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"

namespace tarnwick {
namespace {

// Indexed by the value of the enum, so the order has to match CursorHint: Copy has the value 2 and
// finds the third name.
constexpr const char* kHintNames[] = {"Inventory", "Switch", "Copy", "PickUp", "Cancel", "Rotate", "ShiftRotate"};

// In the touch canvas's pixels.
constexpr float kFloatingButtonSize = 60;
constexpr float kHintPitch = 35;
constexpr Vec2 kHintRowFromTouchPoint{-70, -70};

}  // namespace

/// A cursor that goes while it holds a piece must not leave taps switched off.
void CursorControlHints::OnDestroy() {
    // Once the game state has been destroyed, as can happen on shutdown, its instance must not be
    // asked for.
    if (!drivesTouchPanel || GameState::wasDestroyed) return;
    if (const auto touch = GameState::Instance().touchController) touch->isMouseAccept = true;
}

void CursorControlHints::Set(CursorControlHintButton& hint, bool visible, std::string_view textKey, bool highlighted) {
    // The order matters: SetVisible has to run even for a cursor that does not drive the panel,
    // and the panel update reads what it stored.
    if (hint.SetVisible(visible, textKey, highlighted) && drivesTouchPanel) hint.UpdateTouchPanel();
}

void CursorControlHints::SetButtonVisible(Button button, bool visible, std::string_view textKey) {
    SetButtonVisibleReturn(button, visible, textKey, false);
}

Ref<CursorControlHintButton> CursorControlHints::SetButtonVisibleReturn(Button button, bool visible,
                                                                        std::string_view textKey, bool highlighted) {
    // Only the main list is searched, and the first match is taken. A button found in
    // `altHintButtons` alone ends in the error below and a null result.
    for (const auto& hint : hintButtons) {
        if (hint->button != button) continue;
        Set(*hint, visible, textKey, highlighted);
        return hint;
    }
    Log::Error("Could not find button {} in buttonMap", kHintNames[static_cast<int>(button)]);
    return nullptr;
}

void CursorControlHints::HideAll(const Buttons& dontHide) {
    for (const Buttons* hints : {&hintButtons, &altHintButtons}) {
        for (const auto& hint : *hints) {
            // The empty key leaves the text alone. Hiding a visible Rotate hint this way also ends
            // the placing layout, provided this cursor drives the panel.
            if (!Contains(dontHide, hint)) Set(*hint, false, {}, false);
        }
    }
    UpdateButton();
}

void CursorControlHints::UpdateButton() {
    const Ref<TouchPanel> panel = TouchPanel::Instance();
    if (!drivesTouchPanel || !panel) return;
    // Works on a copy, because the hidden hints are erased from it while `hintButtons` has to keep
    // them.
    Buttons shown = hintButtons;
    std::erase_if(shown, [](const auto& hint) { return !hint->IsVisible(); });
    const auto floating =
        std::count_if(shown.begin(), shown.end(), [](const auto& hint) { return !hint->FloatingButton().empty(); });

    TouchController& touch = *GameState::Instance().touchController;
    // Dividing by the screen's size and multiplying by the canvas's turns screen pixels into
    // canvas pixels. A touch at (960, 540) on a 1920x1080 screen with a 1280x720 canvas becomes
    // (640, 360), and the row's offset moves that to (570, 290).
    Vec2 place = touch.GetVector(true) / Screen::Size() * panel->touchCanvas->Size() + kHintRowFromTouchPoint;
    // Moves the start left by half a pitch for each floating button. Two of them start 35 further
    // left, so x goes from 570 to 535, and the second stands at 570.
    place.x -= kHintPitch * static_cast<float>(floating) / 2;
    for (const auto& hint : shown) {
        if (const std::string_view name = hint->FloatingButton(); !name.empty()) {
            panel->SetButtonVisible(true, name);
            panel->SetButtonSize(name, kFloatingButtonSize);
            panel->SetButtonOffset(name, place, align::kBottomLeft, align::kBottomLeft);
            // A quick mouse would land on a button that follows it, and the piece would stick there.
            panel->GetButton(name)->SetActive(!touch.PointsWithMouse());
        }
        place.x += kHintPitch;
    }
}

}  // namespace tarnwick
