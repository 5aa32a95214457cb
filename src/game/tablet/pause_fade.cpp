/*
 * Fades an image and an optional text to and from a paused look as PauseEvents arrive, each event
 * replacing the running fade and Rest setting the exact end look.
 */
#include "game/tablet/pause_fade.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {
namespace {

constexpr float kDimTime = 1;
constexpr float kUndimTime = 0.4f;

}  // namespace

void PauseFade::Start() {
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
    Rest(false);
}

void PauseFade::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) {
        // Two fades at once would both write fadeAmt and the colors, so the old one stops first.
        fade.Stop();
        fade = StartRoutine(Fade(pause->paused));
    }
}

Routine PauseFade::Fade(bool fadingIn) {
    solidImage->SetEnabled(true);
    if (pauseText) pauseText->SetEnabled(true);
    const Color imageStart = solidImage->color;
    const Color textStart = pauseText ? pauseText->color : fadeTextColor;

    // Progress runs up to 1 in either direction. Unpausing at a fadeAmt of 0.25 starts at 0.75, so
    // a quarter of kUndimTime, 0.1 seconds, is left.
    for (float progress = fadingIn ? fadeAmt : 1 - fadeAmt; progress < 1;) {
        fadeAmt = fadingIn ? progress : 1 - progress;
        solidImage->color = Lerp(imageStart, fadingIn ? pauseColor : fadeColor, progress);
        if (pauseText) pauseText->color = Lerp(textStart, fadingIn ? pauseTextColor : fadeTextColor, progress);
        progress += Time::UnscaledDelta() / (fadingIn ? kDimTime : kUndimTime);
        co_await NextFrame();
    }
    Rest(fadingIn);
}

void PauseFade::Rest(bool paused) {
    fadeAmt = paused ? 1 : 0;
    solidImage->color = paused ? pauseColor : fadeColor;
    solidImage->SetEnabled(paused);
    if (!pauseText) return;
    pauseText->color = paused ? pauseTextColor : fadeTextColor;
    pauseText->SetEnabled(paused);
}

}  // namespace tarnwick
