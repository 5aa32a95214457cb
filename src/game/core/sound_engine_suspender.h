#pragma once

#include "engine/audio/audio.h"

namespace tarnwick {

namespace SoundEngineSuspender {

/// While it is set, changes of volume are not passed on to the sound engine.
inline bool muted = false;
inline bool Muted() { return muted; }

inline void MuteAudio() { Audio::Suspend(); }
inline void UnmuteAudio() { Audio::WakeUp(); }

}  // namespace SoundEngineSuspender

}  // namespace tarnwick
