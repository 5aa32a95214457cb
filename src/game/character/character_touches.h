#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class Character;
class Collider;

/// Which characters touch a trigger. A character is a dozen colliders, and each reports its own contacts: it arrives
/// with the first of them and leaves with the last, however it steps, crouches or turns on the way.
class CharacterTouches {
public:
    /// For an enter or a stay: the character that the collider belongs to, and whether it has just arrived.
    std::pair<Ref<Character>, bool> Touch(Collider& collider);
    /// For an exit: the character that the collider belongs to, once none of its colliders touches any more.
    Ref<Character> Leave(Collider& collider);
    bool Touches(const Ref<Character>& character) const;

private:
    struct Visitor {
        Ref<Character> character;
        std::vector<Ref<Collider>> colliders;
    };
    void Prune();

    std::vector<Visitor> visitors;  // in the order of arrival
};

}  // namespace tarnwick
