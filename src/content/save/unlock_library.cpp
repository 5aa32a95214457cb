/*
 * Builds a template object that holds the unlock records and makes an instance of it straight
 * away. Records are child objects with an UnLockInfo component, and the library component on the
 * root lists them by kind: animals in the order of kUnlockOrder, outfits in the order of
 * kAnimalDesigns, levels by number. AddRecord sets what the three kinds share, and its callers
 * then add what belongs to their own kind.
 */
#include "content/save/unlock_library.h"

#include "content/animals/animal_designs.h"
#include "content/animals/animal_figures.h"
#include "content/animals/wardrobe.h"
#include "game/core/character_sprite_manager.h"
#include "game/hub/level_picture.h"
#include "game/save/unlock_info_library.h"

namespace tarnwick {
namespace {

/// The hub picks from these by position.
constexpr std::array kUnlockOrder{Animals::SQUIRREL, Animals::CHAMELEON, Animals::ROBOT, Animals::ELEPHANT,
                                  Animals::MONKEY,   Animals::SNAKE,     Animals::HIPPO, Animals::TURTLE};

UnLockInfo& AddRecord(GameObject& root, std::string name, UnlockType type, Sprite picture) {
    auto& record = root.AddChild(std::move(name)).AddComponent<UnLockInfo>();
    record.unlockType = type;
    record.itemSprite = picture;
    return record;
}

/// The wardrobe's picture of that outfit, or else the animal's portrait.
Sprite PictureOf(Animals animal, int outfitBit) {
    const Sprite outfit = outfitBit == 0 ? Sprite() : OutfitPicture(animal, outfitBit);
    return outfit ? outfit : AnimalSprites()->GetCharacterPortrait(animal);
}

// Outfit 0 stands for the animal itself and gives a Character record; a bit such as 4 gives an
// Outfit record whose name ends in " 4".
UnLockInfo& AddAnimalRecord(GameObject& root, Animals animal, int outfit) {
    const UnlockType type = outfit == 0 ? UnlockType::Character : UnlockType::Outfit;
    const std::string name = fmt::format("{} {}", EnumName(animal), outfit);
    auto& record = AddRecord(root, name, type, PictureOf(animal, outfit));
    record.associatedCharacter = animal;
    record.outfitPart = outfit;
    return record;
}

void BuildUnlockLibrary(GameObject& root) {
    auto& library = root.AddComponent<UnlockInfoLibrary>();
    for (const Animals animal : kUnlockOrder) library.allCharacterUnlocks.push_back(AddAnimalRecord(root, animal, 0));
    for (const AnimalDesign& design : kAnimalDesigns) {
        // A box never offers an outfit that the animal cannot wear.
        for (const int outfit : {1, 2, 4, 8}) {
            // PictureOf looks up the same picture again, so an outfit that passes here does not
            // fall back on the portrait.
            if (OutfitPicture(design.animal, outfit))
                library.allOutfitUnlocks.push_back(AddAnimalRecord(root, design.animal, outfit));
        }
    }
    // The cast relies on LevelName counting up from 0 without gaps.
    for (int number = 0; number < levelCount; ++number) {
        const auto level = static_cast<LevelName>(number);
        auto& record = AddRecord(root, EnumName(level), UnlockType::Level, LevelPicture(level));
        record.associatedLevel = level;
        library.allLevelUnlocks.push_back(record);
    }
}

}  // namespace

void AddUnlockLibrary() { Instantiate(Template("UnlockInfoLibrary", BuildUnlockLibrary)); }

}  // namespace tarnwick
