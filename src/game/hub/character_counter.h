/*
 * Gathers the characters inside a trigger into a public list that other components can read.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/character/character_touches.h"

namespace tarnwick {

class Character;

/// Counts the characters in its trigger's area.
class CharacterCounter : public Component {
public:
    // Holds each character once; references to destroyed ones can stay in it until the next
    // Update.
    std::vector<Ref<Character>> hoverCharacters;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override { Count(other); }
    void OnTriggerStay(Collider& other) override { Count(other); }
    void OnTriggerExit(Collider& other) override;
    void Count(Collider& other);

    CharacterTouches touches;
};

}  // namespace tarnwick
