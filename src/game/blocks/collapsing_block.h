#pragma once

#include "game/blocks/active_block.h"
#include "game/blocks/visitors.h"

namespace tarnwick {

class Animator;
class Character;

/// A trap door: a runner who stands on it opens it after a delay, and it stays open until the next reset. Machines
/// share only the news that somebody stepped on it, and each counts the delay itself.
class CollapsingBlock : public ActiveBlock {
public:
    /// Seconds from the step to the opening.
    float delay = 0.5f;
    /// Bool "Open".
    Ref<Animator> trapDoorAnimator;
    /// How far above the block's middle a runner's feet must be: one that bumps it from below opens nothing.
    float vyTriggerOffset = 0.4f;

    bool Collided() const { return collided; }

    void Disable() override;
    void Enable() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    /// Also for one who already stood there when the run began.
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override { Part(other); }

private:
    void SteppedOnBy(Character& character);
    void Meet(Collider& other);
    void Part(Collider& other);

    /// Only a character opens it.
    Visitors characters;
    bool collided = false;
    float collideTime = 0;
    bool real = true;
    bool soundPlayed = false;
};

}  // namespace tarnwick
