#pragma once

#include <string>

#include "game/character/animals.h"
#include "game/frame/level_name.h"

namespace tarnwick {

/// The game's analytics hooks. On this platform they send nothing.
// TODO(startup): the other hooks.
class AnalyticEvent {
public:
    static void GameStartEvent(const std::string& /*language*/) {}
    static void GameQuitEvent(float /*runtime*/) {}
    static void CharacterUnlockedEvent(Animals /*animal*/, float /*totalPlaytime*/) {}
    static void LevelUnlockedEvent(LevelName /*level*/, float /*totalPlaytime*/) {}
    static void OutfitUnlocked(Animals /*forCharacter*/, int /*outfit*/, int /*totalOutfits*/,
                               float /*totalPlaytime*/) {}
    static void ProgressResetEvent(float /*totalPlaytime*/, bool /*hadCheated*/) {}
};

}  // namespace tarnwick
