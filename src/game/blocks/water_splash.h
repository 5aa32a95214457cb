#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class SpriteRenderer;

/// One splash of a pool's set: its animation ends it.
class WaterSplash : public Component {
public:
    bool splashing = false;
    Ref<tarnwick::Animator> animator;
    Ref<SpriteRenderer> spriteRenderer;

    void Splash();
    /// For the animation, at its end.
    void DoneSplashing();

protected:
    void Start() override;
};

}  // namespace tarnwick
