#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Animator;

/// A string of honey that stretches from where it started towards a character, and then lets go.
class HoneySticker : public Component {
public:
    /// An int "Picker" chooses the look; a trigger "StickTrigger" starts it.
    Ref<Animator> animator;
    Ref<GameObject> stickyTarget;
    bool followingCharacter = false;
    /// Horizontal, at the target.
    float offset = 0;
    /// Of its length.
    float scale = 1;

    void TriggerHoneyStick(GameObject& target);

private:
    void Awake() override;
    void Update() override;
};

}  // namespace tarnwick
