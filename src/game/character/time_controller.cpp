/*
 * Polls the number keys each frame and sets the global time scale, as long as debug mode is on and
 * left Shift is up.
 */
#include "game/character/time_controller.h"

#include "engine/input/input.h"
#include "game/core/game_state.h"

namespace tarnwick {

void TimeController::Update() {
    static constexpr std::pair<KeyCode, float> kScales[] = {{KeyCode::Alpha2, 0.03f}, {KeyCode::Alpha3, 0.1f},
                                                            {KeyCode::Alpha4, 0.3f},  {KeyCode::Alpha5, 0.5f},
                                                            {KeyCode::Alpha0, 1.0f},  {KeyCode::Equals, 2.0f}};
    if (!GameState::debugMode || Input::GetKey(KeyCode::LeftShift)) return;
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        timeStopped = !timeStopped;
        // Read before the scale becomes 0, so pressing 5 and then 1 twice gives 0.5, 0 and 0.5.
        if (timeStopped) lastTimeScale = Time::Scale();
        Time::SetScale(timeStopped ? 0 : lastTimeScale);
    }
    for (const auto& [key, scale] : kScales) {
        if (!Input::GetKeyDown(key)) continue;
        // Choosing a scale ends a stop, so the next 1 stops time again.
        timeStopped = false;
        Time::SetScale(scale);
    }
}

}  // namespace tarnwick
