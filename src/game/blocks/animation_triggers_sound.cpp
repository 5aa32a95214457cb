/*
 * Posts sounds that an animation asks for, unless a quiet time after load, a one-sound limit or a
 * pause shared by all instances holds them back.
 */
#include "game/blocks/animation_triggers_sound.h"

#include "engine/audio/audio.h"

namespace tarnwick {

void AnimationTriggersSound::Start() {
    canPlaySounds = suppressSoundsAfterLoadForSeconds <= 0;
    if (!canPlaySounds) RunAfter(suppressSoundsAfterLoadForSeconds, [this] { canPlaySounds = true; });
}

void AnimationTriggersSound::Play(const std::string& eventName, Ref<GameObject> on) {
    // Tested in this order, a request during the quiet time does not use up the one sound.
    if (!canPlaySounds || (soundToggle && std::exchange(firstSoundPlayed, true)) || eventName.empty()) return;
    if (playSoundAsParent) on = SceneObject().Parent();
    Audio::PostEvent(eventName, on ? on : SceneObject());
}

void AnimationTriggersSoundLimited::PlaySound() {
    if (limitRecurrence) {
        // With doNotPlayTime 2, a sound at 10 s blocks requests until 12 s; refused ones do not
        // prolong it.
        if (Time::PreciseNow() < quietUntil) return;
        quietUntil = Time::PreciseNow() + doNotPlayTime;
    }
    if (!eventName.empty()) Audio::PostEvent(eventName, SceneObject());
}

}  // namespace tarnwick
