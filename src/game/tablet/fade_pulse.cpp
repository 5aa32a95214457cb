#include "game/tablet/fade_pulse.h"

#include "engine/render/renderer.h"

namespace tarnwick {

void FadePulse::Start() {
    Min = std::abs(Min);
    Max = std::abs(Max);
    if (Min > Max) std::swap(Min, Max);
    Max = std::min(Max, 1.0f);
}

void FadePulse::Update() {
    time += Time::Delta();
    const auto renderer = GetComponent<Renderer>();
    if (!renderer || time <= 0 || Period == 0) return;
    const float wave = std::sin(2 * kPi * time / Period) * 0.5f + 0.5f;
    renderer->materialColor = colors::kWhite.WithAlpha(Lerp(Min, Max, wave));
}

}  // namespace tarnwick
