/*
 * Switches ambience by polling: OnTriggerStay marks a character as inside, and the next
 * FixedUpdate takes and clears that mark, so it must be set anew each step. Enter and exit only
 * decide whether stay contacts are heard at all.
 */
#include "game/blocks/area_audio_switch.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

void AreaAudioSwitch::Start() { Audio::PostEvent(initialAudioEvent, SceneObject()); }

void AreaAudioSwitch::SetAudioUnderground(bool inside) {
    // The exchange yields the old state, so an event is posted on a change and not at every step.
    if (std::exchange(audioInArea, inside) == inside) return;
    Audio::PostEvent(inside ? areaAudioEvent : initialAudioEvent, SceneObject());
}

void AreaAudioSwitch::OnTriggerEnter(Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player) && characters.Arrive(other)) SetHearing(ContactPhase::Stay, true);
}

void AreaAudioSwitch::OnTriggerStay(Collider& other) {
    if (HasAny(CollisionTag::Of(other), Tag::Player)) characterInside = true;
}

void AreaAudioSwitch::OnTriggerExit(Collider& other) {
    if (characters.Leave(other)) SetHearing(ContactPhase::Stay, false);
}

}  // namespace tarnwick
