/*
 * Finds the `Character` at or above a collider that enters the trigger and posts the sound on it
 * or on this object, as the flag says.
 */
#include "game/blocks/hazard_kill_sound.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

void HazardKillSound::PlaySound(Character& character) {
    if (eventName.empty()) return;
    Audio::PostEvent(eventName, useCharacterGameObject ? character.SceneObject() : SceneObject());
}

void HazardKillSound::OnTriggerEnter(Collider& other) {
    if (const auto character = other.GetComponentInParent<Character>()) PlaySound(*character);
}

}  // namespace tarnwick
