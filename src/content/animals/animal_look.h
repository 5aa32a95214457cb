#pragma once

namespace tarnwick {

class Character;
class GameObject;

/// Gives a character its body picture, animator, fading and outfit drawers: it fills `sprite`, `animator`,
/// `opacityController` and `AllArtmatchers`. The animal itself comes with Character::SetSprites.
void AddAnimalLook(Character& character);

/// Puts the renderer and animator of a spectator image on `image`, with the feet at its origin.
void AddSpectatorLook(GameObject& image);

}  // namespace tarnwick
