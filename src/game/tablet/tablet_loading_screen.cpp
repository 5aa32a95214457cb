/*
 * Plays the start-up animation and then hands the tablet to its empty screen with the burger menu
 * open. Load begins once the transition in has ended, and Update steps it until it is done or the
 * screen starts to leave.
 */
#include "game/tablet/tablet_loading_screen.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/tablet/tablet.h"

namespace tarnwick {

void TabletLoadingScreen::OnTransitionInBegin() { Audio::PostEvent("UI_Tablet_Loading_Start", SceneObject()); }

void TabletLoadingScreen::Update() {
    TabletScreen::Update();
    // Once something else has taken the screen, the intro must not take it back.
    if (!leaving && !anim.IsDone()) anim.Step();
}

Routine TabletLoadingScreen::Load() {
    constexpr float kWait = 0.5f;
    constexpr float kFill = 0.3f;
    constexpr float kFade = 0.2f;
    for (float time = 0; time < kWait + kFill + kFade;) {
        time += Time::Delta();
        // Empty until 0.5 s, half full at 0.65 s and full at 0.8 s. The logo then fades out until
        // 1.0 s.
        loadFillImage->fillAmount = Clamp01((time - kWait) / kFill);
        logoCanvasGroup->alpha = Clamp01(1 - (time - kWait - kFill) / kFade);
        co_await NextFrame();
    }
    tablet->TransitionTo(*tablet->emptyScreen);
    tablet->OpenBurgerMenu();
}

}  // namespace tarnwick
