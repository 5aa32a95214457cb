#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/core/animals.h"

namespace tarnwick {

/// Puts the animals' pictures in use and registers an outfit drawer for each animal.
void RegisterAnimals();

/// The templates that RegisterAnimals made, one for each animal.
std::map<Animals, Template> OutfitDrawers();

/// The wardrobe's picture of the animal's piece of that bit (1, 2, 4 or 8), read from the table of pieces without
/// building a drawer; empty when the animal has no such piece.
Sprite OutfitPicture(Animals animal, int outfitBit);

}  // namespace tarnwick
