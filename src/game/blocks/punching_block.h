#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class BoxCollider;
class PunchingBlockHazard;
class PunchingBlockTrigger;
struct MsgPunchingBlockTriggered;

/// A boxing glove on a block with trigger plates. Stepped on, or hit by a shot, a plate makes the glove punch: it
/// kills whom it meets, throws the body forward and stops shots. The machine that saw the trigger punches at once and
/// tells the others, who follow a round trip later.
class PunchingBlock : public ActiveBlock {
public:
    /// A shot that hits a plate during a punch makes it punch again, if the punch ends within this time.
    static constexpr float projectileGraceTime = 0.5f;  // seconds

    Ref<Animator> gloveAnimator;
    /// A plate's index is its bit in the hit mask.
    std::vector<Ref<PunchingBlockTrigger>> triggers;
    Ref<BoxCollider> pusherCollider;
    Ref<PunchingBlockHazard> hazard;
    Ref<BoxCollider> projectileCollider;
    bool triggerTouched = false;
    bool punching = false;
    float projectileGraceTimer = 0;

    void Punch(bool locallyTriggered);
    void ProcessTriggerMessage(const MsgPunchingBlockTriggered& message);
    void OnProjectileTouchedTrigger(PunchingBlockTrigger& plate);
    void OnTriggerTouched() { triggerTouched = true; }
    int GetHitTriggerMask() const;
    void AnimateMaskedTriggers(int mask);

    // For the punch clip.
    void OnPunchAnimFinished() { punching = false; }
    void EnableHazard() { SetHazard(true); }
    void DisableHazard() { SetHazard(false); }

    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

private:
    void SetHazard(bool on);
};

}  // namespace tarnwick
