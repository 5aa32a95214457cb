#pragma once

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace tarnwick {

/// Gives an animator's "RandomOffset" a random value, so that copies of a prop do not move in step.
class OffsetAnimation : public Component {
public:
    Ref<Animator> animator;
    float minOffset = 0;
    float maxOffset = 1;

private:
    /// The animator reads the offset as it starts.
    int ExecutionOrder() const override { return kEarly; }
    void Start() override { animator->SetFloat("RandomOffset", Random::Range(minOffset, maxOffset)); }
};

}  // namespace tarnwick
