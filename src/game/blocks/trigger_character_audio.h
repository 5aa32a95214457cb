#pragma once

#include <map>
#include <string>

#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

/// Makes a living character that enters give one of its own sounds, once however many of its body's colliders come
/// in; it can do so again after it has left.
class TriggerCharacterAudio : public Component {
public:
    std::string audioEventName;  // the suffix

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.SceneObject().Tag() != "Player_Body") return;
        const auto character = other.GetComponentInParent<Character>();
        if (!character || insideColliders[character]++ > 0) return;
        if (!character->dead && !character->dying) character->AudioEvent(audioEventName);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.SceneObject().Tag() != "Player_Body") return;
        const auto character = other.GetComponentInParent<Character>();
        const auto found = insideColliders.find(character);
        if (found != insideColliders.end() && --found->second <= 0) insideColliders.erase(found);
    }

    /// How many of each character's body colliders are in.
    std::map<Ref<Character>, int> insideColliders;
};

}  // namespace tarnwick
