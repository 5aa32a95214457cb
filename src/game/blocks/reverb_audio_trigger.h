/*
 * Switches a character's reverb on as one of its colliders enters the trigger and off as one
 * leaves; colliders with no character above them are ignored.
 */
#pragma once

#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

/// An enclosed space, in which characters echo.
class ReverbAudioTrigger : public Component {
    void OnTriggerEnter(Collider& other) override { SetReverb(other, true); }
    void OnTriggerExit(Collider& other) override { SetReverb(other, false); }

    static void SetReverb(const Collider& other, bool on) {
        if (const auto character = other.GetComponentInParent<Character>()) character->SetReverb(on);
    }
};

}  // namespace tarnwick
