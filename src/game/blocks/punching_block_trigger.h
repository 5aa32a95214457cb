#pragma once

#include <set>

#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class Collider;
class PunchingBlock;

/// A plate of a punching block: presses down while somebody stands on it, or for a moment when a shot or another
/// machine set it off.
class PunchingBlockTrigger : public Component {
public:
    static constexpr float kShownForOthers = 0.1f;  // seconds

    Ref<PunchingBlock> punchingBlock;
    Ref<Animator> triggerAnimator;
    int lastNumCharacters = 0;
    float triggeredByClient = 0;
    bool animatorOn = false;
    std::set<Ref<Collider>> characterColliders;

    void SetPushed(bool pushed);
    void Reset();
    void OnClientTouchedTrigger() { triggeredByClient = kShownForOthers; }

protected:
    void FixedUpdate() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace tarnwick
