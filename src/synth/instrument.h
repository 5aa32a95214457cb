#pragma once

#include <map>
#include <string>

#include "synth/layer.h"

namespace tarnwick::synth {

/// A heading such as "sound pop" and the lines below it.
struct Recipe {
    SoundLine heading;
    std::vector<SoundLine> body;
};

/// Layers that sound together on a note. All instruments are brought to one loudness, times their own gain.
class Instrument {
public:
    explicit Instrument(Recipe recipe);

    /// Each pitch and length is rendered once, which is what makes music quick to build.
    const Samples& Play(int note, float seconds);

private:
    struct Part {
        Layer layer;
        float at;
        float gain;
    };

    Samples Render(int note, float seconds);

    std::vector<Part> parts;
    float gain = 1;
    Dice dice;
    std::map<std::pair<int, long>, Samples> played;
};

using Instruments = std::map<std::string, Instrument>;

/// The instrument that the line's second word names.
Instrument& InstrumentOf(const SoundLine& line, Instruments& instruments);

}  // namespace tarnwick::synth
