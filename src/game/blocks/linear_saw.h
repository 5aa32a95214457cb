#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A saw that runs along its track. The run is the animation of its template, which it starts, speeds up and resets.
class LinearSaw : public ActiveBlock {
public:
    Ref<Animator> anim;
    float sawMoveSpeed = 1;
    /// The blade's art, hidden while the piece is disabled.
    Ref<GameObject> spinner;
    std::string linearSawSoundEvent;

    /// For the animation, at each start of a run.
    void ActivateSound();

    void Disable() override;
    void Enable() override;
    void EnablePlacement(bool showGuides) override;
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Awake() override;

private:
    float RunSpeed() const;
    void ShowBlade(bool shown);
};

}  // namespace tarnwick
