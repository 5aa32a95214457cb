/*
 * Shows a tip in a window that stays open: opening it fills the banner, finds it a place, plays a
 * sound and starts a fade. A new tip takes over from the one before.
 */
#include "game/startup/ui_common_tip_window.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/frame/ui_common_window.h"

namespace tarnwick {

void UICommonTipWindow::OnOpen(const std::any& data) {
    const auto tip = RecordOf<UICommonTipWindowData>(data);
    tipNode->SetActive(!tip.isImageOnly);
    imageOnlyNode->SetActive(tip.isImageOnly);
    ShowTipBanner(*tipText, *background, {tip.text, tip.color, tip.needBg});
    UiRect& area = background->Area();
    // Read at the first opening only, since later the banner may stand where an earlier tip was
    // moved.
    if (!highPlace) highPlace = area.AnchoredPosition();
    const auto covered = [&](Vec2 place) {
        area.SetAnchoredPosition(place);
        const Rect shown = area.ScreenRect();
        return std::count_if(tip.keepClear.begin(), tip.keepClear.end(),
                             [&](const Rect& clear) { return shown.Overlaps(clear); });
    };
    // Above the middle, as far below it, or near the foot of the view: the first that covers none of them, else
    // the one that covers fewest.
    const Vec2 places[] = {*highPlace, {highPlace->x, -highPlace->y}, {highPlace->x, -1.5f * highPlace->y}};
    // With a high place at y 200 the others are -200 and -300. If they cover 2, 1 and 1
    // rectangles, the second wins, because a tie keeps the earlier place.
    const Vec2* best = &places[0];
    long fewest = covered(places[0]);
    for (const Vec2& place : places) {
        if (fewest == 0) break;
        if (const long count = covered(place); count < fewest) {
            fewest = count;
            best = &place;
        }
    }
    // Trying the places moved the banner, so the chosen one must be set again.
    area.SetAnchoredPosition(*best);
    Audio::PostEvent("UI_Notice");

    // Two fades at once would both write alpha.
    fade.Stop();
    fade = StartRoutine(Fade(tip.tipTime, !tip.isImageOnly));
}

Routine UICommonTipWindow::Fade(float tipTime, bool gradually) {
    // A time of 0 skips the loop, so nothing is divided by it.
    for (float timer = 0; timer < tipTime; timer += Time::Delta()) {
        canvasGroup->alpha = gradually ? 1 - timer / tipTime : 1;
        co_await NextFrame();
    }
    canvasGroup->alpha = 0;
}

}  // namespace tarnwick
