#include "game/hub/character_counter.h"

#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

void CharacterCounter::Count(Collider& other) {
    if (const Ref<Character> character = other.GetComponentInParent<Character>()) AddUnique(hoverCharacters, character);
}

void CharacterCounter::OnTriggerExit(Collider& other) {
    if (const Ref<Character> character = other.GetComponentInParent<Character>()) Remove(hoverCharacters, character);
}

void CharacterCounter::FixedUpdate() {
    const Ref<Collider> zone = GetComponent<Collider>();
    if (!zone) return;
    const Rect area = zone->Bounds();
    for (const auto& character : Character::AllCharacters) {
        if (!character || character->isExtraCorpse) continue;
        const Vec2 at = XY(character->SceneObject().Position());
        const bool inside = at.x >= area.min.x && at.x <= area.max.x && at.y >= area.min.y && at.y <= area.max.y;
        inside ? AddUnique(hoverCharacters, character) : Remove(hoverCharacters, character);
    }
}

void CharacterCounter::Update() {
    std::erase_if(hoverCharacters, [](const Ref<Character>& character) { return !character; });
    overlaps = static_cast<int>(hoverCharacters.size());
}

}  // namespace tarnwick
