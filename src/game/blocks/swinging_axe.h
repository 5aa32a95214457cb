#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A blade or a weight on an arm that swings from its pivot. The swing is the animation of its template.
class SwingingAxe : public ActiveBlock {
public:
    Ref<Animator> anim;
    float sawMoveSpeed = 1;
    /// Art that stays upright while the arm swings.
    Ref<GameObject> rotateLocked;
    std::string linearSawSoundEvent;

    /// For the animation, at each turn of the swing.
    void ActivateSound();

    void Disable() override;
    void EnablePlacement(bool showGuides) override;
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float SwingSpeed() const;
};

}  // namespace tarnwick
