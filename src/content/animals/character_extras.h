#pragma once

namespace tarnwick {

class Character;

/// Adds what is shown on and around a character besides the animal itself.
void AddCharacterExtras(Character& character);

/// The fly that buzzes round a zombie, which characters find by name when they are built.
void RegisterZombieFly();

}  // namespace tarnwick
