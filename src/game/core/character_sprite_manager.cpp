/*
 * Hands out the pictures and zombie colours of animals from lists that the content fills. One
 * shared manager is set through SetInstance and read through Instance. Lookups deal with NONE and
 * HostUse first, then turn the animal's number into an index, which is checked against `okCursors`
 * alone. The other lists must therefore be at least as long, or `at` throws.
 */
#include "game/core/character_sprite_manager.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"

namespace tarnwick {
namespace {

std::shared_ptr<const CharacterSpriteManager> spriteManagerInUse;
// The content registers it with the engine it runs in.
const bool forgetsSpriteManager = Resets::Add(Resets::Engine, [] { spriteManagerInUse.reset(); });

bool HasNoPictures(Animals animal) { return animal == Animals::NONE || animal == Animals::HostUse; }

}  // namespace

// The pointer does not keep the manager alive: after another SetInstance or a reset it may dangle,
// so fetch it anew instead of storing it.
const CharacterSpriteManager* CharacterSpriteManager::Instance() {
    if (!spriteManagerInUse) Log::Error("Character sprite manager instance is null.");
    return spriteManagerInUse.get();
}

void CharacterSpriteManager::SetInstance(std::shared_ptr<const CharacterSpriteManager> manager) {
    spriteManagerInUse = std::move(manager);
}

std::optional<CharacterSpriteLibrary> CharacterSpriteManager::GetCharacterSprites(Animals animal) const {
    if (HasNoPictures(animal)) {
        const Sprite blank = defaultBlankSprite;
        CharacterSpriteLibrary library{blank, blank, blank, blank, blank, blank, nullptr, nullptr};
        // HostUse borrows the first animal's animation overrides, so those two lists must not be
        // empty. NONE keeps null ones.
        if (animal == Animals::HostUse) {
            library.characterSpriteOverride = characterSpriteOverrides.at(0);
            library.spectatorSpriteOverride = spectatorSpriteOverrides.at(0);
        }
        return library;
    }
    const auto index = IndexOf(animal, "sprite library");
    if (!index) return std::nullopt;
    return CharacterSpriteLibrary{okCursors.at(*index),
                                  badCursors.at(*index),
                                  notebookCursors.at(*index),
                                  portraits.at(*index),
                                  liveOutlines.at(*index),
                                  deadOutlines.at(*index),
                                  characterSpriteOverrides.at(*index),
                                  spectatorSpriteOverrides.at(*index)};
}

Color CharacterSpriteManager::GetZombieColour(Animals animal) const {
    // Index 0 serves the two without pictures as well as an unknown number, which IndexOf also
    // logs.
    return zombieColors.at(HasNoPictures(animal) ? 0 : IndexOf(animal, "portrait").value_or(0));
}

Sprite CharacterSpriteManager::Picture(const std::vector<Sprite>& pictures, Animals animal) const {
    if (HasNoPictures(animal)) return defaultBlankSprite;
    const auto index = IndexOf(animal, "portrait");
    // An unknown number gives an empty Sprite, not the blank one that NONE gets.
    return index ? pictures.at(*index) : Sprite();
}

std::optional<std::size_t> CharacterSpriteManager::IndexOf(Animals animal, const char* wanted) const {
    // BRIMBLE, number 1, has index 0. A number of 0 or less wraps to a huge value and fails the
    // test below.
    const auto index = static_cast<std::size_t>(animal) - 1;
    if (index < okCursors.size()) return index;
    Log::Error("Error getting {} for character {}", wanted, EnumName(animal));
    return std::nullopt;
}

}  // namespace tarnwick
