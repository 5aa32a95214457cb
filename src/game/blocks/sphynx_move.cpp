#include "game/blocks/sphynx_move.h"

#include "engine/animation/animator.h"

namespace tarnwick {

void SphynxMove::Activate() {
    ActiveBlock::Activate();
    if (SphynxAnimator) SphynxAnimator->SetBool("Moving", true);
}

void SphynxMove::Reset() {
    ActiveBlock::Reset();
    if (SphynxAnimator) SphynxAnimator->SetBool("Moving", false);
}

void SphynxMove::Pause() {
    ActiveBlock::Pause();
    if (SphynxAnimator) SphynxAnimator->speed = 0;
}

void SphynxMove::Unpause() {
    ActiveBlock::Unpause();
    if (SphynxAnimator) SphynxAnimator->speed = 1;
}

}  // namespace tarnwick
