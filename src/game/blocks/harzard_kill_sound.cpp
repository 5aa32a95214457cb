/*
 * Posts `eventName` when a collider belonging to a `Character` enters the trigger, sounding from
 * the character or from this object; an empty name keeps it silent.
 */
#include "game/blocks/harzard_kill_sound.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

void HarzardKillSound::playSound(Character& character) {
    if (eventName.empty()) return;
    Audio::PostEvent(eventName, useCharacterGameObject ? character.SceneObject() : SceneObject());
}

void HarzardKillSound::OnTriggerEnter(Collider& other) {
    if (const auto character = other.GetComponentInParent<Character>()) playSound(*character);
}

}  // namespace tarnwick
