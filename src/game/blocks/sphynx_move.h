#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A great stone beast that stirs while players run and is back at rest while they build.
class SphynxMove : public ActiveBlock {
public:
    Ref<tarnwick::Animator> sphynxAnimator;

    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
};

}  // namespace tarnwick
