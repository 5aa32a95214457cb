/*
 * Forwards muting and unmuting to the audio engine's suspend and wake-up calls.
 */
#pragma once

#include "engine/audio/audio.h"

namespace tarnwick {

namespace SoundEngineSuspender {

inline void MuteAudio() { Audio::Suspend(); }
inline void UnmuteAudio() { Audio::WakeUp(); }

}  // namespace SoundEngineSuspender

}  // namespace tarnwick
