/*
 * Trigger touches add characters to the list, leaving removes them, and destroyed ones are swept
 * out each frame.
 */
#include "game/hub/character_counter.h"

#include "engine/core/collections.h"
#include "game/character/character.h"

namespace tarnwick {

void CharacterCounter::Count(Collider& other) {
    // Entering and staying both lead here, hence the check for one already listed.
    if (const Ref<Character> character = touches.Touch(other).first) AddUnique(hoverCharacters, character);
}

void CharacterCounter::OnTriggerExit(Collider& other) {
    if (const Ref<Character> character = touches.Leave(other)) Remove(hoverCharacters, character);
}

void CharacterCounter::Update() {
    std::erase_if(hoverCharacters, [](const Ref<Character>& character) { return !character; });
}

}  // namespace tarnwick
