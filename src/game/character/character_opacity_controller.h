#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Character;

/// Fades a character as it turns invisible, into a ghost, or back.
class CharacterOpacityController : public Component {
public:
    Ref<Character> character;
    float currentOpacity = 1;
    float transitionSpeed = 4;  // per second
    /// Invisibility that lasts no longer than this is not shown, so that a change of pose does not flicker.
    int invisibleFramesThreshold = 3;

    /// Shows an invisible character for a moment, so that its player can find it.
    void OnStartPlayPhase() { forceVisibleTime += 0.5f; }

private:
    void Update() override;
    float TargetOpacity() const;

    int invisibleFrames = 0;
    float forceVisibleTime = 0;
};

}  // namespace tarnwick
