#pragma once

#include "synth/instrument.h"

namespace tarnwick::synth {

/// Renders a "sound" recipe: layers and short runs of notes, played once or as a loop.
Stereo RenderEffect(Recipe recipe, Instruments& instruments);

}  // namespace tarnwick::synth
