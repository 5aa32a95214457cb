/*
 * Gathers the sprites and graphics below an object once and switches them together. Show and Hide
 * set the goal in visible; with a canvas group, Update moves its alpha there.
 */
#include "game/input/ui_graphic.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/input/multi_controller_button.h"

namespace tarnwick {

void UIGraphic::Awake() {
    for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>()) pieces.emplace_back(sprite);
    for (const auto& graphic : GetComponentsInChildren<Graphic>()) pieces.emplace_back(graphic);
    controllerButtons = GetComponentsInChildren<MultiControllerButton>();
    if (canvasGroup) canvasGroup->alpha = 0;
}

void UIGraphic::Show() {
    SetPiecesEnabled(true);
    for (const auto& button : controllerButtons) {
        if (button) button->MarkDirty();
    }
    visible = true;
}

void UIGraphic::Hide(bool forceQuickHide) {
    // With a group the pieces stay enabled, or there would be nothing to see fading.
    if (!canvasGroup || forceQuickHide) SetPiecesEnabled(false);
    visible = false;
}

void UIGraphic::Update() {
    if (!canvasGroup) return;
    // A fade time of 2 s and a frame of 0.1 s give a step of 0.05. Zero skips the division and
    // finishes in one frame.
    const float step = canvasFadeTime > 0 ? Time::UnscaledDelta() / canvasFadeTime : 1;
    canvasGroup->alpha = MoveTowards(canvasGroup->alpha, visible ? 1 : 0, step);
}

void UIGraphic::SetPiecesEnabled(bool enabled) {
    for (const auto& piece : pieces) {
        if (piece) piece->SetEnabled(enabled);
    }
}

}  // namespace tarnwick
