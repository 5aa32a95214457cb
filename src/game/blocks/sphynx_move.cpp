/*
 * Passes the block's phases on to its animator: Activate and Reset switch the Moving flag, while
 * Pause and Unpause only set the playback speed to 0 and 1, leaving that flag alone.
 */
#include "game/blocks/sphynx_move.h"

#include "engine/animation/animator.h"

namespace tarnwick {

void SphynxMove::Activate() {
    ActiveBlock::Activate();
    if (sphynxAnimator) sphynxAnimator->SetBool("Moving", true);
}

void SphynxMove::Reset() {
    ActiveBlock::Reset();
    if (sphynxAnimator) sphynxAnimator->SetBool("Moving", false);
}

void SphynxMove::Pause() {
    ActiveBlock::Pause();
    if (sphynxAnimator) sphynxAnimator->speed = 0;
}

void SphynxMove::Unpause() {
    ActiveBlock::Unpause();
    if (sphynxAnimator) sphynxAnimator->speed = 1;
}

}  // namespace tarnwick
