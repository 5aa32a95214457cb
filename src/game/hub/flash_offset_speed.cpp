/*
 * Drives the arrow's flash through its animator, turning seconds per flash into a rate: 2 seconds
 * become 0.5.
 */
#include "game/hub/flash_offset_speed.h"

#include "engine/animation/animator.h"

namespace tarnwick {

void FlashOffsetSpeed::Show(bool show) {
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) return;
    animator->SetBool("Show", show);
    if (!show) return;
    animator->SetFloat("Offset", offset);
    animator->SetFloat("Speed", 1 / speed);
}

}  // namespace tarnwick
