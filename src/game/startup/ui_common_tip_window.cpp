#include "game/startup/ui_common_tip_window.h"

#include "engine/audio/audio.h"
#include "engine/ui/canvas_group.h"
#include "game/frame/ui_common_window.h"

namespace tarnwick {

void UICommonTipWindow::OnOpen(const std::any& data) {
    const auto tip = RecordOf<UICommonTipWindowData>(data);
    tipNode->SetActive(!tip.isImageOnly);
    imageOnlyNode->SetActive(tip.isImageOnly);
    ShowTipBanner(*tipText, *background, {tip.text, tip.Color, tip.needBg});
    Audio::PostEvent("UI_Notice");

    fade.Stop();
    fade = StartRoutine(Fade(tip.tipTime, !tip.isImageOnly));
}

Routine UICommonTipWindow::Fade(float tipTime, bool gradually) {
    for (float timer = 0; timer < tipTime; timer += Time::Delta()) {
        canvasGroup->alpha = gradually ? 1 - timer / tipTime : 1;
        co_await NextFrame();
    }
    canvasGroup->alpha = 0;
}

}  // namespace tarnwick
