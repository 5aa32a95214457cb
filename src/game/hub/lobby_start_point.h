#pragma once

#include "engine/scene/component.h"
#include "game/core/animals.h"

namespace tarnwick {

class Character;

/// Where one animal of the tree house waits to be picked.
class LobbyStartPoint : public Component {
public:
    Animals associatedCharacter = Animals::NONE;
    Ref<Character> character;

    Ref<Character> GetCharacter() const;

private:
    void Start() override;
    Routine HideIfLocked();
};

}  // namespace tarnwick
