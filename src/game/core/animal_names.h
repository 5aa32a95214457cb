#pragma once

#include <string>

#include "game/core/animals.h"

namespace tarnwick {

/// What an animal is called in localization terms and in sound events, as itself and in its skin.
struct AnimalNames {
    const char* term = "";
    const char* skinTerm = "";
    const char* sound = term;
    const char* skinSound = sound;
};

/// Blank for a number that is no animal.
AnimalNames NamesOf(Animals animal);
/// The animal's name translated from the terms under `category`; empty for no animal.
std::string TranslatedAnimal(const char* category, Animals animal, bool altSkin);
/// What the player reads as the animal's name.
std::string LocalizedAnimal(Animals animal, bool altSkin = false);

}  // namespace tarnwick
