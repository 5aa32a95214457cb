#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Collider;

/// A flame that burns for one interval and rests for the next. Its dial turns half a circle in each.
class Lighter : public ActiveBlock {
public:
    Ref<tarnwick::Animator> animator;
    /// Every collider on its object is switched with it.
    Ref<Collider> fireHazard;
    float interval = 1;  // seconds at the normal speed
    float timer = 0;
    bool lighterOn = false;
    Ref<GameObject> dialHolder;

    void SetLighterHazardState(bool on);

    void Enable() override;
    void Act(float deltaTime) override;
    void Reset() override;

protected:
    void Start() override;

private:
    bool flameShown = false;
};

}  // namespace tarnwick
