/*
 * Trigger contacts raise a flag, the next fixed step turns it into the audio state and lowers it
 * again, and the frame update eases the reveal towards that state.
 */
#include "game/hub/cellar_trigger.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

void CellarTrigger::SetAudioUnderground(bool value) {
    if (value == audioUnderGround) return;
    audioUnderGround = value;
    Audio::PostEvent(value ? "SFX_Lobby_Challenge_UnMuffle" : "SFX_Lobby_Challenge_Muffle", SceneObject());
}

void CellarTrigger::OnTriggerStay(Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player)) characterInside = true;
}

void CellarTrigger::FixedUpdate() {
    SetAudioUnderground(characterInside);
    // Lowered after every step, so only a new contact keeps the cellar open.
    characterInside = false;
}

void CellarTrigger::Update() {
    const float target = audioUnderGround ? 1.0f : 0.0f;
    alpha = MoveTowards(alpha, target, Time::Delta() / revealSeconds);
}

void CellarTrigger::OnDestroy() { Audio::PostEvent("SFX_Lobby_Challenge_UnMuffle", SceneObject()); }

}  // namespace tarnwick
