/*
 * Switches the lobby challenge sound between muffled and clear by whether a player is in the
 * trigger, and moves alpha to match. Physics contacts set a flag that the next fixed step reads
 * and clears.
 */
#include "game/browser/underground_trigger.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

void UndergroundTrigger::SetAudioUnderground(bool value) {
    // FixedUpdate calls this each step, so only a change may post a sound event.
    if (value == audioUnderGround) return;
    audioUnderGround = value;
    Audio::PostEvent(value ? "SFX_Lobby_Challenge_UnMuffle" : "SFX_Lobby_Challenge_Muffle", SceneObject());
}

void UndergroundTrigger::OnTriggerStay(Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player)) characterInside = true;
}

void UndergroundTrigger::FixedUpdate() {
    SetAudioUnderground(characterInside);
    // A player who stays must be reported again before the next step, or counts as gone.
    characterInside = false;
}

void UndergroundTrigger::Update() {
    const float target = audioUnderGround ? 1.0f : 0.0f;
    // With revealSeconds at 0.5, a delta of 0.1 moves alpha by 0.2.
    alpha = MoveTowards(alpha, target, Time::Delta() / revealSeconds);
}

void UndergroundTrigger::OnDestroy() { Audio::PostEvent("SFX_Lobby_Challenge_UnMuffle", SceneObject()); }

}  // namespace tarnwick
