#pragma once

namespace tarnwick {

inline constexpr const char* kCharacterTemplate = "Character";

/// Registers the template of a player's character. It is no animal until Character::SetSprites makes it one.
void RegisterCharacter();

}  // namespace tarnwick
