/*
 * Turns a tap beside the menu into a press of the back button. `Update` follows the touch and
 * decides whether it still counts as a tap, and `OnPointerClick` uses up that decision.
 */
#include "game/input/click_to_back.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_state.h"
#include "game/input/touch_controller.h"

namespace tarnwick {

void ClickToBack::Update() {
    // In every frame, since the window can change its shape.
    const int shift = Screen::Height() * 1300 / Screen::Width();
    // At 1920 by 1080 the shift is 1080 * 1300 / 1920 = 731 in whole numbers, and the cross gets
    // -831 to make up for it.
    UiRect::Of(SceneObject()).SetAnchoredPosition({shift, 0});
    cross->SetAnchoredPosition({-100 - shift, -100});

    // A second finger cancels the tap. A touch that rests or ends changes nothing here, so the
    // flag is still set when the click arrives.
    if (Input::TouchCount() != 1) {
        isClick = false;
    } else if (const Touch& touch = Input::Touches().front(); touch.phase == TouchPhase::Began) {
        isClick = !LiesOverMenu(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        isClick = false;
    }
}

bool ClickToBack::LiesOverMenu(Vec2 screenPoint) const {
    // The cross is tested first, as a menu beneath it would otherwise count as a hit.
    if (cross->ContainsScreenPoint(screenPoint)) return false;
    std::vector<Ref<GameObject>> hits;
    Ui::HitTest(screenPoint, hits);
    return std::ranges::any_of(hits, [this](const Ref<GameObject>& hit) { return hit != &SceneObject(); });
}

void ClickToBack::OnPointerClick(const Pointer& /*pointer*/) {
    if (!std::exchange(isClick, false)) return;
    if (const Ref<TouchController> controller = GameState::Instance().touchController) controller->GetBackButtonDown();
}

}  // namespace tarnwick
