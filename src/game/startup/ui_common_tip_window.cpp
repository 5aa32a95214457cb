#include "game/startup/ui_common_tip_window.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/ui/canvas_group.h"
#include "game/frame/ui_common_window.h"

namespace tarnwick {

void UICommonTipWindow::OnOpen(const std::any& data) {
    const auto tip = RecordOf<UICommonTipWindowData>(data);
    tipNode->SetActive(!tip.isImageOnly);
    imageOnlyNode->SetActive(tip.isImageOnly);
    ShowTipBanner(*tipText, *background, {tip.Text, tip.Color, tip.NeedBG});
    Audio::PostEvent("UI_Notice");

    fade.Stop();
    fade = StartRoutine(Fade(tip.tipTime, !tip.isImageOnly));
}

float UICommonTipWindow::Opacity(float timer, float tipTime) {
    // A tip stands whole in front of the level, whose moving parts would show through a half-faded card, and fades
    // only over its last stretch.
    const float fading = std::min(kFadeSeconds, tipTime / 2);
    if (timer >= tipTime) return 0;
    return fading > 0 ? std::min(1.0f, (tipTime - timer) / fading) : 1;
}

Routine UICommonTipWindow::Fade(float tipTime, bool gradually) {
    for (float timer = 0; timer < tipTime; timer += Time::Delta()) {
        canvasGroup->alpha = gradually ? Opacity(timer, tipTime) : 1;
        co_await NextFrame();
    }
    canvasGroup->alpha = 0;
}

}  // namespace tarnwick
