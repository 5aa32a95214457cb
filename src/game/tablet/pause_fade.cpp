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

void PauseFade::handleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) {
        fade.Stop();
        fade = StartRoutine(Fade(pause->Paused));
    }
}

Routine PauseFade::Fade(bool fadingIn) {
    SolidImage->SetEnabled(true);
    if (PauseText) PauseText->SetEnabled(true);
    const Color imageStart = SolidImage->color;
    const Color textStart = PauseText ? PauseText->color : FadeTextColor;

    for (float progress = fadingIn ? fadeAmt : 1 - fadeAmt; progress < 1;) {
        fadeAmt = fadingIn ? progress : 1 - progress;
        SolidImage->color = Lerp(imageStart, fadingIn ? PauseColor : FadeColor, progress);
        if (PauseText) PauseText->color = Lerp(textStart, fadingIn ? PauseTextColor : FadeTextColor, progress);
        progress += Time::UnscaledDelta() / (fadingIn ? kDimTime : kUndimTime);
        co_await NextFrame();
    }
    Rest(fadingIn);
}

void PauseFade::Rest(bool paused) {
    fadeAmt = paused ? 1 : 0;
    SolidImage->color = paused ? PauseColor : FadeColor;
    SolidImage->SetEnabled(paused);
    if (!PauseText) return;
    PauseText->color = paused ? PauseTextColor : FadeTextColor;
    PauseText->SetEnabled(paused);
}

}  // namespace tarnwick
