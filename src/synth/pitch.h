#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick::synth {

/// Notes are counted in semitones, with 60 for middle C ("C4").
float Frequency(int note);

/// "C4", "F#5", "Bb2".
std::optional<int> ParseNote(std::string_view text);

struct Chord {
    int root = 0;                // 0 for C to 11 for B
    int bass = 0;                // the same, unless the symbol ends like "/E"
    std::vector<int> intervals;  // semitones above the root: root, third, fifth and perhaps a seventh

    /// "C", "F#m", "G7", "Dm7", "Bbmaj7", "Asus4", "C/E".
    static std::optional<Chord> Parse(std::string_view symbol);

    /// Degree 1, 3, 5, 7 or 8 with the root placed near that octave's C. A chord with no seventh gives its octave.
    std::optional<int> Degree(char degree, int octave) const;

    /// Every note, folded into the twelve around that octave's C, so that chords follow each other in small moves.
    std::vector<int> Voicing(int octave) const;
};

}  // namespace tarnwick::synth
