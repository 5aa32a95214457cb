/*
 * Plays the sounds of a chase. Release opens it and forgets earlier touches, trigger contacts fill
 * caught, and Disappear reads that to tell whether a stop sound is due.
 */
#include "game/blocks/bee_swarm.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"

namespace tarnwick {

void BeeSwarm::Release(Character& character) {
    disappearing = false;
    caught.Clear();
    target = character;
    Audio::PostEvent("SFX_Pieces_Beehive_FollowPlayer_Start", SceneObject());
}

void BeeSwarm::Disappear() {
    const bool targetCaught = target && caught.Find(target) && *caught.Find(target);
    // The hive calls this on every physics step once the chase is over; disappearing keeps the
    // stop sound to one, and a caught target has already had its catch sound instead.
    if (target && !targetCaught && !disappearing)
        Audio::PostEvent("SFX_Pieces_Beehive_FollowPlayer_Stop", SceneObject());
    disappearing = true;
}

// The sting kills through the character's own senses; this only makes the sounds.
void BeeSwarm::OnTriggerEnter(Collider& other) {
    const Ref<Character> character = other.GetComponentInParent<Character>();
    if (!character) return;
    bool& touched = caught[character];
    if (character->dead || character->dying || touched) return;
    touched = true;
    Audio::PostEvent(
        character == target ? "SFX_Pieces_Beehive_FollowPlayer_Catch" : "SFX_Pieces_Beehive_FollowPlayer_Collateral",
        SceneObject());
}

}  // namespace tarnwick
