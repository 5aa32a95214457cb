/*
 * Looks up an animal's names by its number and translates the one for its normal look or its skin.
 */
#include "game/core/animal_names.h"

#include <array>

#include "engine/text/localization.h"

namespace tarnwick {

AnimalNames NamesOf(Animals animal) {
    // In the order of Animals, from BRIMBLE on. A row of two names uses the first for both sounds.
    static constexpr std::array<AnimalNames, 12> kNames{{
        {"Brimble", "Macaw"},
        {"Quandor", "Zebra"},
        {"Sheep", "Ram"},
        {"Raccoon", "RedPanda"},
        {"Chameleon", "Axolotl"},
        {"Squirrel", "Skunk"},
        {"Bunny", "RealBunny", "Robot", "RegularBunny"},
        {"Elephant", "Mammoth"},
        {"Monkey", "RobotMonkey", "Monkey", "RobotMonkey"},
        {"Snake", "Cobra"},
        {"Hippo", "Triceratops"},
        {"Turtle", "Armadillo"},
    }};
    // NONE is 0 and wraps round to the largest size_t, so the one test below catches it as well as
    // HostUse, whose index is 12.
    const std::size_t index = static_cast<std::size_t>(animal) - 1;
    return index < kNames.size() ? kNames[index] : AnimalNames{};
}

std::string TranslatedAnimal(const char* category, Animals animal, bool altSkin) {
    const AnimalNames names = NamesOf(animal);
    const std::string name = altSkin ? names.skinTerm : names.term;
    // A blank name is returned as it is, since otherwise the category alone would be looked up.
    return name.empty() ? name : Translate(category + name);
}

std::string LocalizedAnimal(Animals animal, bool altSkin) {
    return TranslatedAnimal("CharacterNames/", animal, altSkin);
}

}  // namespace tarnwick
