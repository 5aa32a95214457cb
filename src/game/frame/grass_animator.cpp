/*
 * Steps a frame number for each sprite on a timer and shows the frame at its absolute value, so
 * one rising counter serves both directions.
 */
#include "game/frame/grass_animator.h"

#include "engine/core/collections.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

void GrassAnimator::Start() {
    const int frames = Count(grassSpriteAnimation);
    grassNum.resize(grassSR.size());
    for (int& frame : grassNum) frame = Random::Range(1 - frames, frames - 1);
}

Routine GrassAnimator::UpdateGrass() {
    while (true) {
        co_await Seconds(1 / framerate);
        ShowNextFrames();
    }
}

void GrassAnimator::ShowNextFrames() {
    const int frames = Count(grassSpriteAnimation);
    if (frames < 2) return;
    for (std::size_t i = 0; i < grassNum.size(); ++i) {
        // With 4 frames and no loop the number runs 0, 1, 2, 3, -2, -1, 0 and shows 0, 1, 2, 3, 2,
        // 1, 0, so neither end frame is shown twice in a row.
        if (++grassNum[i] >= frames) grassNum[i] = loop ? 0 : 2 - frames;
        if (grassSR[i]) grassSR[i]->sprite = grassSpriteAnimation.at(std::abs(grassNum[i]));
    }
}

}  // namespace tarnwick
