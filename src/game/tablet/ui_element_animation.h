#pragma once

#include "engine/animation/animator.h"

namespace tarnwick {

/// Switches an animator between shown and hidden.
class UiElementAnimation : public Component {
public:
    Ref<Animator> animator;

    void Activate() { animator->SetBool("Show", true); }
    void Reset() { animator->SetBool("Show", false); }
};

}  // namespace tarnwick
