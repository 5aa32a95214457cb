#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace tarnwick {

/// Puts the animals' pictures in use and registers an outfit drawer for each animal.
void RegisterAnimals();

/// The templates that RegisterAnimals made, in the order of the animals.
std::vector<Template> OutfitDrawers();

}  // namespace tarnwick
