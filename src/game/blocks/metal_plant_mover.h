#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A row of blocks that ride one loop, spread evenly over it. They stand while players build and set off together
/// half a second into a run.
class MetalPlantMover : public ActiveBlock {
public:
    /// One a block; an empty entry is skipped.
    std::vector<Ref<Animator>> movingBlockAnimators;
    /// Rounds of the loop a second, times the clip's own pace.
    float movingSpeed = 1;

    /// Puts block k of n at k/n of the loop, at once.
    void SetOffsets();

    void ToPlaceMode(bool enableSelection) override;
    void EndPlay() override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;

private:
    Routine SetOff();
    void SetSpeed(float speed);

    RoutineHandle setOff;
    bool running = false;
};

}  // namespace tarnwick
