#pragma once

namespace tarnwick {

/// The volumes of the music and of the sounds, from 0 to 1, as the player's save and the options set them. Main thread
/// only; a new engine starts both at full.
struct SoundSettings {
    float music = 1;
    float sound = 1;

    static SoundSettings& Instance();
};

}  // namespace tarnwick
