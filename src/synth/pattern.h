#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_line.h"
#include "synth/pitch.h"

namespace tarnwick::synth {

/// A word of a pattern and the time it fills, in bars. A "-" lengthens the step before it and a "." is a rest.
struct Step {
    std::string word;
    float start = 0;
    float length = 0;
};

/// Bars between "|" signs, each shared evenly among its words.
struct Pattern {
    explicit Pattern(std::span<const std::string> words);

    std::vector<Step> steps;
    int barCount = 0;
};

/// What a step's word asks an instrument to play.
struct Hit {
    /// `chord` is null where there is none, and then only named notes and drum strokes are understood.
    Hit(std::string word, const Chord* chord, int octave, const SoundLine& line);

    std::vector<int> notes;
    float strength = 1;
};

}  // namespace tarnwick::synth
