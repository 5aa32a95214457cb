/*
 * Sets the camera's fisheye and saturation in each frame from how far time is slowed.
 */
#include "game/character/slow_mo_image_effect.h"

#include "engine/render/camera.h"
#include "game/character/timekeeper.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void SlowMoImageEffect::Update() {
    const float pace = Timekeeper::Slowing() ? Time::Scale() / Modifiers::Instance().GameSpeed() : 1;
    const float strength = 2 * (1 - pace);
    Camera::Effects& effects = GetComponent<Camera>()->effects;
    // At a pace of 0.25 strength is 1.5: the fisheye stops at its full value, while a `saturation`
    // of 0.75 gives 0.625.
    effects.fisheye = Clamp(strength, 0.0f, 1.0f) * fisheyeStrength;
    effects.saturation = 1 - strength * (1 - saturation);
}

}  // namespace tarnwick
