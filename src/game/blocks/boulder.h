#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A stone that lies still until its trap is sprung, then rolls its authored way, and lies still again at a reset.
class Boulder : public ActiveBlock {
public:
    Ref<tarnwick::Animator> animator;

    void TriggerTrap();
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;
};

}  // namespace tarnwick
