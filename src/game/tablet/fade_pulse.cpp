/*
 * Drives the renderer's opacity along a sine of accumulated game time, between bounds ordered at
 * start.
 */
#include "game/tablet/fade_pulse.h"

#include "engine/render/renderer.h"

namespace tarnwick {

void FadePulse::Start() {
    min = std::abs(min);
    max = std::abs(max);
    if (min > max) std::swap(min, max);
    max = std::min(max, 1.0f);
}

void FadePulse::Update() {
    time += Time::Delta();
    const auto renderer = GetComponent<Renderer>();
    if (!renderer || time <= 0 || period == 0) return;
    // With period 2, time 0.5 gives wave 1 and time 1.5 gives 0.
    const float wave = std::sin(2 * kPi * time / period) * 0.5f + 0.5f;
    renderer->materialColor = colors::kWhite.WithAlpha(Lerp(min, max, wave));
}

}  // namespace tarnwick
