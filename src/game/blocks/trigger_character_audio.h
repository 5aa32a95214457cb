#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

/// Makes a living character that enters give one of its own sounds.
class TriggerCharacterAudio : public Component {
public:
    std::string AudioEventName;  // the suffix

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.SceneObject().Tag() != "Player_Body") return;
        const auto character = other.GetComponentInParent<Character>();
        if (character && !character->dead && !character->dying) character->audioEvent(AudioEventName);
    }
};

}  // namespace tarnwick
