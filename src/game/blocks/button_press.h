#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class DumbWaiter;

/// The floor button of a dumb waiter: stepping onto it sends the cabin off once; staying on it does nothing more.
/// It runs on every machine, and the dumb waiter's surrogate sees that the trip starts once.
class ButtonPress : public Component {
public:
    Ref<DumbWaiter> dumWaiter;
    Ref<Animator> buttonAnimator;
    /// Posted on the button at each press; none when empty.
    std::string soundEventName;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override { Touched(other); }
    void OnTriggerStay(Collider& other) override { Touched(other); }

private:
    void Touched(const Collider& other);

    bool characterInside = false;
    bool characterInsideLastFrame = false;
};

}  // namespace tarnwick
