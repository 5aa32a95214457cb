#pragma once

#include "synth/instrument.h"

namespace tarnwick::synth {

/// Renders a "music" recipe: tracks over a run of chords, as a seamless loop.
Stereo RenderMusic(Recipe recipe, Instruments& instruments);

}  // namespace tarnwick::synth
