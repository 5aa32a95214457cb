/*
 * Sets the hue shifts once on waking, then only runs a wrapping timer.
 */
#include "game/debug/sprite_hue_shift_test.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

void SpriteHueShiftTest::Awake() {
    const auto count = static_cast<float>(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Four sprites get 0.125, 0.25, 0.375 and 0.5; an empty reference still takes up its
        // place.
        if (sprites[i]) sprites[i]->colorShift.hue = 0.5f * static_cast<float>(i + 1) / count;
    }
}

void SpriteHueShiftTest::Update() {
    timer += Time::Delta();
    if (timer >= 1) timer -= 1;
}

}  // namespace tarnwick
