/*
 * Turns the words of a line into timed steps, and the word of a step into notes and a strength.
 * Pattern only measures time and leaves the words unread; Hit reads one of them later, when the
 * chord under that step is known.
 */
#include "synth/pattern.h"

#include <algorithm>
#include <cmath>

#include "engine/text/strings.h"

namespace tarnwick::synth {
namespace {

constexpr float kAccent = 1.35f;
constexpr float kSoft = 0.5f;

/// "C5", or a degree of the chord such as "5", raised an octave by each "'" and lowered by each ",".
std::optional<int> NoteOf(std::string_view word, const Chord* chord, int octave) {
    // A full note name wins and ignores both chord and octave. Otherwise one character names the
    // degree and only marks may follow: "5''," is the fifth, one octave up.
    if (const auto named = ParseNote(word)) return named;
    if (!chord || word.empty() || word.find_first_not_of("',", 1) != word.npos) return std::nullopt;
    const auto shift = std::count(word.begin(), word.end(), '\'') - std::count(word.begin(), word.end(), ',');
    return chord->Degree(word[0], octave + static_cast<int>(shift));
}

}  // namespace

Pattern::Pattern(std::span<const std::string> words) {
    // Kept across bar lines, so a "-" can hold a note into the next bar: in "C | - G" the C lasts
    // 1.5 bars. After a rest, a "-" prolongs the rest.
    bool sounding = false;
    while (!words.empty()) {
        const auto count = static_cast<std::size_t>(std::find(words.begin(), words.end(), "|") - words.begin());
        for (std::size_t i = 0; i < count; ++i) {
            const float length = 1 / static_cast<float>(count);
            if (words[i] != "-") {
                sounding = words[i] != ".";
                if (sounding)
                    steps.push_back({words[i], static_cast<float>(barCount) + static_cast<float>(i) * length});
            }
            if (sounding) steps.back().length += length;
        }
        if (count > 0) ++barCount;
        // Steps over the "|" as well, if there is one. An empty bar is not counted.
        words = words.subspan(std::min(count + 1, words.size()));
    }
}

Hit::Hit(std::string word, const Chord* chord, int octave, const SoundLine& line) {
    if (word.ends_with('!') || word.ends_with('?')) {
        strength = word.back() == '!' ? kAccent : kSoft;
        word.pop_back();
    }
    if (word == "x" || word == "X" || word == "o") {
        // Multiplies with the mark taken off above, so "X!" has 1.35 * 1.35, about 1.82.
        strength *= word == "X" ? kAccent : word == "o" ? kSoft : 1;
        // The C of the octave, 60 for octave 4.
        notes = {12 * (octave + 1)};
    } else if (word == "*" && chord) {
        notes = chord->Voicing(octave);
    } else {
        for (const std::string& name : Split(word, '+')) {
            const auto note = NoteOf(name, chord, octave);
            if (!note) line.Fail("\"" + word + "\" is not a note");
            notes.push_back(*note);
        }
    }
    // A chord is as loud as a single note.
    strength /= std::sqrt(static_cast<float>(notes.size()));
}

}  // namespace tarnwick::synth
