/*
 * Runs a splash layer as a cycle of four states, timed by stateTime, which each change of state
 * sets to zero. Update either moves on to the next state or paints the share that fits the time
 * passed. The subclasses turn that share into an alpha or a colour, and paint at once in Show and
 * Hide instead of waiting for an update.
 */
#include "game/tablet/ui_splash_screen.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/input/ui_menu.h"
#include "game/tablet/canvas_splash.h"

namespace tarnwick {

void UISplashScreen::Awake() { startShowing ? Show() : Hide(); }

void UISplashScreen::Enter(STATE state) {
    currentState = state;
    stateTime = 0;
}

void UISplashScreen::PlaySound(const std::string& event) const {
    if (!event.empty()) Audio::PostEvent(event, SceneObject());
}

void UISplashScreen::FadeIn() {
    Enter(STATE::FadingIn);
    PlaySound(fadeInSoundEventStarter);
    PlaySound(fadeInSoundEvent);
}

void UISplashScreen::FadeOut() {
    Enter(STATE::FadingOut);
    PlaySound(fadeOutSoundEvent);
    if (fadeToMenu) fadeToMenu->Show();
}

void UISplashScreen::Show() {
    Enter(STATE::SHOW);
    visible = true;
}

void UISplashScreen::Hide() {
    Enter(STATE::HIDE);
    // Only a screen that was shown hands over, so the Hide in Awake doesn't start the next one.
    if (std::exchange(visible, false) && nextScreen) nextScreen->FadeIn();
}

void UISplashScreen::SkipOff() {
    skipBool = false;
    // Without this the skipped time would remain and could end the current state at the next
    // update.
    stateTime = 0;
}

void UISplashScreen::Update() {
    constexpr float kSkippedSeconds = 50;
    stateTime = skipBool ? kSkippedSeconds : stateTime + Time::UnscaledDelta();
    switch (currentState) {
        // With fadeInTime 2, half a second paints 0.25; a time of 0 goes straight to Show, before
        // any division.
        case STATE::FadingIn: return stateTime >= fadeInTime ? Show() : Fade(stateTime / fadeInTime);
        case STATE::FadingOut: return stateTime >= fadeOutTime ? Hide() : Fade(1 - stateTime / fadeOutTime);
        case STATE::SHOW: return stateTime >= showTime && fadeOutAutomatically ? FadeOut() : Fade(1);
        case STATE::HIDE:
            if (stateTime >= hideTime && fadeInAutomatically) FadeIn();
            return Fade(0);
    }
}

void CanvasSplash::Show() {
    UISplashScreen::Show();
    Fade(1);
}

void CanvasSplash::Hide() {
    UISplashScreen::Hide();
    // Paints directly, because Fade does nothing during a skip and the canvas would stay visible.
    Paint(0);
}

void CanvasSplash::Fade(float share) {
    if (!skipBool) Paint(Clamp01(share));
}

void CanvasSplash::Paint(float alpha) {
    for (const auto& graphic : graphics) graphic->SetAlpha(alpha);
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void SpriteSplash::Show() {
    UISplashScreen::Show();
    Fade(1);
}

void SpriteSplash::Hide() {
    UISplashScreen::Hide();
    Fade(0);
}

void SpriteSplash::Fade(float share) {
    GetComponent<SpriteRenderer>()->materialColor = Lerp(fadeColor, startColor, Clamp01(share));
}

}  // namespace tarnwick
