/*
 * Shows one point type's state and worth, and passes the player's presses on to the rules screen.
 * SetPointEnabled takes a state code and reads the worth from the room's rules, while ShowOff is
 * the common way to the off look. Update keeps the award box locked where the type or a worth of
 * zero demands it. The worth is counted in fiftieths of a point throughout.
 */
#include "game/tablet/tablet_point_widget.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/core/easings.h"
#include "game/frame/game_tuning.h"
#include "game/rules/room_rules.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "game/tablet/tablet_toggles.h"
#include "game/tablet/value_tweeners.h"

namespace tarnwick {

// Integer arithmetic avoids rounding: 110 gives 2 whole and 10 * 2 = 20 hundredths, so "2.2"; 3
// gives 6 hundredths, so "0.06". A trailing zero is dropped.
std::string TabletPointWidget::ValueText(int value) {
    if (value == 0) return "";
    const int whole = value / 50;
    const int hundredths = (value % 50) * 2;
    if (hundredths == 0) return std::to_string(whole);
    return std::to_string(whole) + "." + std::to_string(hundredths / 10) +
           (hundredths % 10 ? std::to_string(hundredths % 10) : "");
}

bool TabletPointWidget::AlwaysAwardIsFixed() const {
    return pointType == PointBlockType::Coin || pointType == PointBlockType::SoloWin;
}

void TabletPointWidget::SetPointValue(int value) {
    const GameTuning& tuning = GameTuning::Instance();
    currentPointValue = value;
    if (blockImage) {
        // Both sides are cast, as an integer division would leave the bar empty below the maximum.
        // A worth above the maximum shows as full.
        blockImage->fillAmount = Clamp01(static_cast<float>(value) / static_cast<float>(tuning.maxPointValue));
    }
    if (pointValText) pointValText->SetText(ValueText(value));
    if (value == 0 && alwaysAwardCheckboxDisableGroup) alwaysAwardCheckboxDisableGroup->SetDisabled(true);
}

void TabletPointWidget::ShowOff() {
    if (crossedOutImage) crossedOutImage->SetActive(true);
    if (alwaysAwardCheckbox) alwaysAwardCheckbox->SetValue(false, false);
    if (alwaysAwardCheckboxDisableGroup) alwaysAwardCheckboxDisableGroup->SetDisabled(true);
    if (pointBarButton) pointBarButton->SetDisabled(true);
    if (blockImage) blockImage->SceneObject().SetActive(false);
    // With 0 kept here, switching the type on again counts as a change of worth and can wobble.
    currentPointValue = 0;
    if (pointValText) pointValText->SetText("");
}

void TabletPointWidget::SetPointEnabled(int code, bool animate) {
    if (code == 0) return ShowOff();
    // Any other code leaves the row as it is.
    if (code != 1 && code != 2) return;
    const bool authority = TabletRulesScreen::IsRulesAuthority();
    if (crossedOutImage) crossedOutImage->SetActive(false);
    if (alwaysAwardCheckbox) alwaysAwardCheckbox->SetValue(code == 2 || AlwaysAwardIsFixed(), false);
    if (alwaysAwardCheckboxDisableGroup)
        alwaysAwardCheckboxDisableGroup->SetDisabled(AlwaysAwardIsFixed() || !authority);
    if (pointBarButton) pointBarButton->SetDisabled(!authority);
    if (blockImage) blockImage->SceneObject().SetActive(true);
    const int value = RoomRules::Instance().PointTypeValue(pointType);
    // Compared before SetPointValue overwrites the old worth.
    if (animate && value != currentPointValue) Wobble();
    SetPointValue(value);
}

void TabletPointWidget::Update() {
    if (!anim.IsDone()) anim.Step();
    const bool groupFree = alwaysAwardCheckboxDisableGroup && !alwaysAwardCheckboxDisableGroup->disabled;
    // Catches a worth of zero while the box is still free. ShowOff disables the group, so this
    // does not repeat every frame.
    if (currentPointValue == 0 && groupFree) ShowOff();
    // These two are given to everybody who earns them, whatever the box says.
    if (AlwaysAwardIsFixed() && alwaysAwardCheckboxDisableGroup && !alwaysAwardCheckboxDisableGroup->disabled) {
        alwaysAwardCheckboxDisableGroup->SetDisabled(true);
        if (alwaysAwardCheckbox) alwaysAwardCheckbox->SetValue(true, false);
    }
}

void TabletPointWidget::Wobble() {
    // Without a target of its own the whole row wobbles, from 1.1 times its size back to normal.
    const Ref<GameObject> target = wobbleTarget ? wobbleTarget : Ref<GameObject>(SceneObject());
    anim = Tween<LocalScaleTweener>(target, Vec3(1.1f), Vec3(1), 0.3f, Easings::Functions::CubicEaseOut)
               ->PrimeAndAnimate();
}

void TabletPointWidget::OnClickButton() {
    if (rulesScreen) rulesScreen->OnClickPointTypeEnabled(pointType, false, false);
}

void TabletPointWidget::OnAlwaysAwardValueChange() {
    if (rulesScreen && alwaysAwardCheckbox) rulesScreen->SetPointAlwaysAward(pointType, alwaysAwardCheckbox->Value());
}

void TabletPointWidget::OnPlusButtonClicked(bool isPlus) {
    Audio::PostEvent(isPlus ? "UI_Tablet_PointsSettings_Up" : "UI_Tablet_PointsSettings_Down", SceneObject());
    // Steps of a fifth of a point up to two points, whatever the settings' own bounds.
    int next = isPlus ? std::min(currentPointValue + 10, 100) : std::max(currentPointValue - 10, 0);
    // A solo win stops at 10, or 0.2 points: minus at 10 gives 0, is raised to 10 again, and the
    // next line returns.
    if (pointType == PointBlockType::SoloWin) next = std::max(next, 10);
    if (next == currentPointValue || !rulesScreen) return;
    // Kept from before the rules screen is called, so the test below still knows where the press
    // started.
    const int before = currentPointValue;
    rulesScreen->SetPointValue(pointType, next);
    if (pointValText) pointValText->SetText(ValueText(next));
    // Crossing zero also switches the type: 10 to 0 turns it off, 0 to 10 on. Exactly one flag is
    // true here, while a press on the bar passes both as false.
    if (next == 0 || (next == 10 && before == 0)) rulesScreen->OnClickPointTypeEnabled(pointType, next != 0, next == 0);
}

}  // namespace tarnwick
