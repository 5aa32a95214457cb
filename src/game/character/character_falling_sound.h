#pragma once

#include "engine/audio/audio.h"
#include "game/character/character.h"

namespace tarnwick {

/// The hook of the animation state of a long fall. Every copy reaches that state by itself, so nothing is relayed.
struct CharacterFallingSound {
    Ref<Character> character;

    void operator()() const {
        const std::string animal = character->CharacterSFXNameNoCustom();
        if (!animal.empty()) Audio::PostEvent("SFX_" + animal + "_Falling", character->SceneObject());
    }
};

}  // namespace tarnwick
