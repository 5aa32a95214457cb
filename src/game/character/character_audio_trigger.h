#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

/// An area in which a character makes one of its own sounds. Its owner's machine plays it and tells the others.
class CharacterAudioTrigger : public Component {
public:
    std::string sfxEnterEventName;  // a suffix such as "_Falling"

private:
    void OnTriggerEnter(Collider& other) override {
        const Ref<Character> character = other.GetComponentInParent<Character>();
        if (character && character->HasAuthority()) character->AudioEvent(sfxEnterEventName, nullptr, true);
    }
};

}  // namespace tarnwick
