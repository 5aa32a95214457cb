/*
 * Turns the contacts of a character's many colliders into one arrival and one departure. With
 * colliders A and B, touching A reports an arrival and touching B does not; leaving A returns
 * null, and leaving B returns the character.
 */
#include "game/character/character_touches.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

std::pair<Ref<Character>, bool> CharacterTouches::Touch(Collider& collider) {
    const Ref<Character> character = collider.GetComponentInParent<Character>();
    if (!character) return {nullptr, false};
    // Done before the search, so a character whose listed colliders have all been destroyed counts
    // as arriving anew.
    Prune();
    const auto visitor = std::find_if(visitors.begin(), visitors.end(),
                                      [&](const Visitor& each) { return each.character == character; });
    if (visitor == visitors.end()) {
        visitors.push_back({character, {collider}});
        return {character, true};
    }
    // A stay reports the same collider again and again; it is listed once, so a single exit
    // removes it.
    AddUnique(visitor->colliders, Ref<Collider>(collider));
    return {character, false};
}

Ref<Character> CharacterTouches::Leave(Collider& collider) {
    const Ref<Character> character = collider.GetComponentInParent<Character>();
    if (!character) return nullptr;
    const auto visitor = std::find_if(visitors.begin(), visitors.end(),
                                      [&](const Visitor& each) { return each.character == character; });
    if (visitor == visitors.end()) return nullptr;
    Remove(visitor->colliders, Ref<Collider>(collider));
    // A destroyed collider left in the list would keep it from ever becoming empty, and the
    // departure would go unreported.
    RemoveAbsent(visitor->colliders);
    if (!visitor->colliders.empty()) return nullptr;
    visitors.erase(visitor);
    return character;
}

// Does not prune; the answer is as the last Touch or Leave left the list.
bool CharacterTouches::Touches(const Ref<Character>& character) const {
    return std::any_of(visitors.begin(), visitors.end(),
                       [&](const Visitor& each) { return each.character == character; });
}

// A destroyed collider reports its exit, but a destroyed character takes its colliders along unheard of.
void CharacterTouches::Prune() {
    std::erase_if(visitors, [](Visitor& each) {
        RemoveAbsent(each.colliders);
        return !each.character || each.colliders.empty();
    });
}

}  // namespace tarnwick
