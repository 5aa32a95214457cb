#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Character;

/// Counts the characters in its trigger's area, touching or not: another machine's character moves without contacts.
class CharacterCounter : public Component {
public:
    int overlaps = 0;
    std::vector<Ref<Character>> hoverCharacters;

private:
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override { Count(other); }
    void OnTriggerStay(Collider& other) override { Count(other); }
    void OnTriggerExit(Collider& other) override;
    void Count(Collider& other);
};

}  // namespace tarnwick
