#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"
#include "game/save/unlock_type.h"

namespace tarnwick {

/// One thing that a player can unlock: an animal, an outfit of an animal, or a level.
class UnLockInfo : public Component {
public:
    using UnlockType = tarnwick::UnlockType;

    Sprite itemSprite;
    UnlockType unlockType = UnlockType::Character;
    Animals associatedCharacter = Animals::NONE;
    LevelName associatedLevel = LevelName::FARM;
    /// The outfit's bit in its animal's mask: 1, 2, 4 or 8, and 16 for the zombie.
    int outfitPart = 0;

    // Rewritten from each announcement of this unlock.
    std::string displayName;
    bool isLocal = false;
    int forPlayerLocalNumber = 0;

    /// 0 unless the animal is one of the twelve.
    int OutfitMaskNumber() const;

    /// The title, in the current language.
    std::string UpperString() const;
    /// The caption below it.
    std::string LowerString() const;
    std::string GetTextStrings(int upperOrLower) const { return upperOrLower == 1 ? UpperString() : LowerString(); }
    /// "For" and the player's name; empty without a name.
    std::string GetSteamNameString() const;

    void SendUnlockedAnalytic() const;
};

}  // namespace tarnwick
