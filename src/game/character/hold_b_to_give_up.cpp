/*
 * Fades the ring and its caption in and out. Show and Hide only state what is wanted; Update moves
 * fadeT towards it, reads the alpha from a curve and switches the graphics off once a fade-out has
 * ended. While fadeActive is off, no fade is worked out.
 */
#include "game/character/hold_b_to_give_up.h"

#include <numbers>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/input/multi_controller_button.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void HoldBToGiveUp::Awake() {
    buttonImage->fill = Image::Fill::Clockwise;
    buttonImage->fillAmount = 1;
    InstantHide();
}

void HoldBToGiveUp::Show() {
    visible = true;
    SwitchGraphics(true);
}

void HoldBToGiveUp::InstantHide() {
    Hide();
    SwitchGraphics(false);
}

void HoldBToGiveUp::SetFillAmount(float amount) { buttonImage->fillAmount = Clamp(amount, 0.0f, 1.0f); }

void HoldBToGiveUp::SetText(const std::string& caption) { text->text = caption; }

void HoldBToGiveUp::SetLocalController(Ref<Controller> controller) {
    multiControllerButton->ForceController(controller);
}

void HoldBToGiveUp::SwitchGraphics(bool on) {
    fadeActive = on;
    text->SetEnabled(on);
    buttonImage->SetEnabled(on);
    buttonbackground->SetEnabled(on);
    multiControllerButton->SetHidden(!on);
    // Lets the next Show fade in from the start.
    if (!on) fadeT = 0;
}

void HoldBToGiveUp::Update() {
    if (!fadeActive) {
        canvasGroup->alpha = maxOpacity;
        return;
    }
    // Swings between 0.5 and 1 once every two seconds. It overrides visible until Hide clears the
    // pulse.
    const float pulse = 0.75f + 0.25f * std::sin(std::numbers::pi_v<float> * Time::Unscaled());
    const float target = pulsing ? pulse : visible ? 1 : 0;
    fadeT = MoveTowards(fadeT, target, Time::UnscaledDelta());

    const GameMode mode = RoomRules::Instance().gameMode;
    const Curve& fadeIn = mode == GameMode::CHALLENGE || mode == GameMode::FREEPLAY ? fadeInCurveFast : fadeInCurve;
    // The fade-in curve applies only while fadeT has yet to rise. Once it has reached its target,
    // the off curve gives the alpha.
    canvasGroup->alpha = std::min((target > fadeT ? fadeIn : fadeInCurveOff).Evaluate(fadeT), maxOpacity);
    if (!visible && canvasGroup->alpha <= 0) SwitchGraphics(false);
}

void HoldBToGiveUp::LateUpdate() {
    const Ref<GameObject> parent = SceneObject().Parent();
    // A parent scaled to zero has no inverse, so the last scale is kept.
    if (!parent || parent->LocalScale().x == 0) return;
    // Cancels the parent's scale by its x alone: a parent at 2 gives 0.5 on all axes.
    const float scale = 1 / parent->LocalScale().x;
    if (std::exchange(lastScale, scale) != scale) SceneObject().SetLocalScale(Vec3(scale));
}

}  // namespace tarnwick
