/*
 * Translates note names and chord symbols into semitone numbers, and those into frequencies. Notes
 * are numbered with C4 as 60 and A4 as 69. ParseNote and Chord::Parse both read letters through
 * TakeLetter, and answer with nothing when a text does not fit completely. Degree and Voicing
 * place a chord's notes with Fold, which keeps them within one octave.
 */
#include "synth/pitch.h"

#include <cmath>
#include <map>

namespace tarnwick::synth {
namespace {

/// Takes a letter and its sharp or flat off the front of `text`.
std::optional<int> TakeLetter(std::string_view& text) {
    // A letter's position is its semitone: C is 0, E is 4, B is 11. The blanks stand for the black
    // keys, so a space must be refused. A flat or sharp can lead outside the octave, as "Cb" gives
    // -1.
    constexpr std::string_view kKeys = "C D EF G A B";
    if (text.empty() || text[0] == ' ' || kKeys.find(text[0]) == kKeys.npos) return std::nullopt;
    int semitone = static_cast<int>(kKeys.find(text[0]));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        semitone += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return semitone;
}

/// From the G below that octave's C to the F sharp above it.
int Fold(int semitone, int octave) { return 12 * (octave + 1) + (semitone + 17) % 12 - 5; }

}  // namespace

float Frequency(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

std::optional<int> ParseNote(std::string_view text) {
    const auto semitone = TakeLetter(text);
    if (!semitone || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
    return 12 * (text[0] - '0' + 1) + *semitone;
}

std::optional<Chord> Chord::Parse(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},      {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}},  {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}},
        {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},   {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},  {"dim7", {0, 3, 6, 9}}};
    // Takes the root off the symbol, so the quality starts at the front: "F#m7/C#" gives root 6,
    // quality "m7" and bass 1. Without a slash the bass is the root.
    const auto root = TakeLetter(symbol);
    const std::size_t slash = symbol.find('/');
    const auto quality = qualities.find(symbol.substr(0, slash));
    std::string_view rest = slash == symbol.npos ? "" : symbol.substr(slash + 1);
    const auto bass = slash == symbol.npos ? root : TakeLetter(rest);
    if (!root || !bass || !rest.empty() || quality == qualities.end()) return std::nullopt;
    return Chord{*root, *bass, quality->second};
}

std::optional<int> Chord::Degree(char degree, int octave) const {
    const int rootNote = Fold(root, octave);
    switch (degree) {
        // The first degree follows the bass, so in octave 4 "C/G" gives the G at 55, while the
        // other degrees rise from the root at 60.
        case '1': return Fold(bass, octave);
        case '3': return rootNote + intervals[1];
        case '5': return rootNote + intervals[2];
        // A chord of three notes has no seventh and gives the root an octave up.
        case '7': return rootNote + (intervals.size() > 3 ? intervals[3] : 12);
        case '8': return rootNote + 12;
        default: return std::nullopt;
    }
}

std::vector<int> Chord::Voicing(int octave) const {
    std::vector<int> notes;
    // Folding each note by itself keeps chords close together: in octave 4, F major becomes 65, 57
    // and 60. The bass after a slash is not added.
    for (const int interval : intervals) notes.push_back(Fold(root + interval, octave));
    return notes;
}

}  // namespace tarnwick::synth
