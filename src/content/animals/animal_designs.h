#pragma once

#include <array>

#include "engine/core/color.h"
#include "game/core/animals.h"

namespace tarnwick {

struct AnimalDesign {
    Animals animal;
    const char* art;  // the file in assets/art/animals
    /// Mid-grey would leave the art as it is.
    Color zombieTint;
};

/// In the order of the animals' numbers.
inline constexpr std::array<AnimalDesign, 12> kAnimalDesigns{{
    {Animals::BRIMBLE, "brimble", Color::Hex(0x8a6278)},
    {Animals::QUANDOR, "quandor", Color::Hex(0x5f9852)},
    {Animals::SHEEP, "sheep", Color::Hex(0x587650)},
    {Animals::RACCOON, "raccoon", Color::Hex(0x607e4e)},
    {Animals::CHAMELEON, "chameleon", Color::Hex(0x8c6058)},
    {Animals::SQUIRREL, "squirrel", Color::Hex(0x468068)},
    {Animals::ROBOT, "robot", Color::Hex(0x546a48)},
    {Animals::ELEPHANT, "elephant", Color::Hex(0x6c7646)},
    {Animals::MONKEY, "monkey", Color::Hex(0x528266)},
    {Animals::SNAKE, "snake", Color::Hex(0x487080)},
    {Animals::HIPPO, "hippo", Color::Hex(0x4a8858)},
    {Animals::TURTLE, "turtle", Color::Hex(0x5c688c)},
}};

}  // namespace tarnwick
