#pragma once

#include "engine/scene/component.h"
#include "game/core/character_sprite_manager.h"

namespace tarnwick {

/// Puts another set of animal pictures in use when its scene starts.
class CharacterSpriteLoader : public Component {
public:
    std::shared_ptr<const CharacterSpriteManager> ManagerObj;

private:
    void Start() override {
        if (ManagerObj) CharacterSpriteManager::SetInstance(ManagerObj);
    }
};

}  // namespace tarnwick
