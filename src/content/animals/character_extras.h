#pragma once

namespace tarnwick {

class Character;

/// Adds what is shown on and around a character besides the animal itself.
void AddCharacterExtras(Character& character);

}  // namespace tarnwick
