/*
 * Renders a music recipe into a mix that loops. An Arrangement reads the lines in order: chord
 * lines lengthen the piece and fill a map from bar to chord, and track lines play their patterns
 * over it. Positions are counted in bars until TimeOf turns them into seconds with tempo, metre
 * and swing. RenderMusic then finishes the mix with reverb, wrapping and levelling.
 */
#include "synth/music.h"

#include <cmath>

#include "engine/text/strings.h"
#include "synth/pattern.h"
#include "synth/placement.h"

namespace tarnwick::synth {
namespace {

constexpr float kMusicLoudness = 0.085f;
constexpr float kLoudnessWindow = 3;
constexpr float kSlack = 0.001f;  // bars; keeps rounding from moving a step across a bar line or a chord change

/// Bars from `first` up to but not including `end`, counted from 0.
struct Section {
    float first;
    float end;
};

class Arrangement {
public:
    explicit Arrangement(SoundLine& heading)
        : beatTime(60 / heading.TakeNumber("tempo", 110)),
          beatsPerBar(heading.TakeNumber("beats", 4)),
          swing(heading.TakeNumber("swing", 0)) {
        // A tempo of 0 makes the beat infinite, which isnormal turns away along with NaN.
        if (!std::isnormal(beatTime) || beatTime < 0 || beatsPerBar < 1) heading.Fail("this is no tempo or metre");
    }

    void AddChords(const SoundLine& line) {
        const Pattern pattern(std::span(line.words).subspan(1));
        for (const Step& step : pattern.steps) {
            const auto chord = Chord::Parse(step.word);
            if (!chord) line.Fail("\"" + step.word + "\" is not a chord");
            // Chords are keyed by the bar they start in, counted over all chord lines. After a
            // first line "C | F G" the keys are 0, 1 and 1.5, and the next line starts at 2.
            chords.emplace(barCount + step.start, *chord);
        }
        barCount += static_cast<float>(pattern.barCount);
    }

    void AddTrack(SoundLine& line, Instrument& instrument) {
        if (chords.empty()) line.Fail("the chords come before the tracks");
        // The options come off the line before the pattern is built, since the words still left
        // after the first two are read as notes.
        const Placement placement(line, beatTime);
        const auto octave = static_cast<int>(line.TakeNumber("octave", 4));
        const auto transpose = static_cast<int>(line.TakeNumber("transpose", 0));
        const float hold = line.TakeNumber("hold", 0.92f);
        const float strum = line.TakeNumber("strum", 0);
        const std::vector<Section> sections = TakeSections(line);

        for (const Step& step : Fill(sections, Pattern(std::span(line.words).subspan(2)), line)) {
            const Hit hit(step.word, &ChordAt(step.start), octave, line);
            // The length is the difference of two swung times, so a note still ends in step with
            // the next one. The hold then leaves a small gap, 8% by default.
            const float length = (TimeOf(step.start + step.length) - TimeOf(step.start)) * hold;
            // No player strikes twice alike.
            const float strength = hit.strength * (1 + 0.08f * dice.Roll());
            float time = TimeOf(step.start);
            for (const int note : hit.notes) {
                placement.Put(mix, instrument.Play(note + transpose, length), time, strength);
                // A strum of 0.02 starts the notes of a chord at 0, 0.02 and 0.04 s.
                time += strum;
            }
        }
    }

    float Seconds() const { return TimeOf(barCount); }

    Stereo mix;

private:
    std::vector<Section> TakeSections(SoundLine& line) const {
        const auto list = line.Take("bars");
        // Without "bars" a track covers the chords read so far, not those on lines below it.
        if (!list) return {{0, barCount}};
        std::vector<Section> sections;
        for (const std::string& range : Split(*list, ',')) {
            const std::vector<std::string> ends = Split(range, '-');
            // Bars are written from 1 with the last one included: "3-4" becomes 2 to 4, and a
            // single "5" becomes 4 to 5.
            const Section section{line.Number(ends.front()) - 1, line.Number(ends.back())};
            if (section.first < 0 || section.end > barCount) line.Fail("the chords do not reach bars " + range);
            sections.push_back(section);
        }
        return sections;
    }

    /// The pattern starts afresh in each section and repeats to its end.
    static std::vector<Step> Fill(const std::vector<Section>& sections, const Pattern& pattern, const SoundLine& line) {
        // A pattern that has a step also has a bar, so this check also keeps the loop over bars
        // below from standing still.
        if (pattern.steps.empty()) line.Fail("this track has no notes");
        std::vector<Step> steps;
        for (const Section& section : sections) {
            for (float bar = section.first; bar < section.end; bar += static_cast<float>(pattern.barCount)) {
                for (const Step& step : pattern.steps) {
                    // Steps of the last round that start at or after the section's end are
                    // dropped. A two-bar pattern over three bars plays once in full and then its
                    // first bar. A step that starts in time keeps its full length.
                    if (bar + step.start + kSlack < section.end)
                        steps.push_back({step.word, bar + step.start, step.length});
                }
            }
        }
        return steps;
    }

    const Chord& ChordAt(float bar) const {
        const auto next = chords.upper_bound(bar + kSlack);
        // The chord is the last one to start at or before the bar. Ahead of the first chord, the
        // last one still sounds, as it would when the loop comes round.
        return std::prev(next == chords.begin() ? chords.end() : next)->second;
    }

    /// Swing delays the middle of every beat.
    float TimeOf(float bar) const {
        const float beat = bar * beatsPerBar;
        // This is 0 on the beat and 1 halfway between beats. At 120 beats a minute with swing 0.2,
        // beat 0.5 moves from 0.25 s to 0.6 * 0.5 = 0.3 s, while whole beats stay put.
        const float nearnessToMiddle = 1 - std::abs(2 * (beat - std::floor(beat)) - 1);
        return (beat + swing * nearnessToMiddle / 2) * beatTime;
    }

    float beatTime;
    float beatsPerBar;
    float swing;
    float barCount = 0;
    std::map<float, Chord> chords;
    Dice dice;
};

}  // namespace

Stereo RenderMusic(Recipe recipe, Instruments& instruments) {
    Arrangement arrangement(recipe.heading);
    const float gain = recipe.heading.TakeNumber("gain", 1);
    const auto reverb = recipe.heading.TakeNumbers("reverb", {0.25f, 1.6f});
    recipe.heading.ExpectNoMoreThan(2);

    for (SoundLine& line : recipe.body) {
        if (line.Word(0) == "chords") {
            arrangement.AddChords(line);
        } else if (line.Word(0) == "track") {
            arrangement.AddTrack(line, InstrumentOf(line, instruments));
        } else {
            line.Fail("music is made of \"chords\" and \"track\" lines");
        }
    }
    Stereo mix = std::move(arrangement.mix);
    // Checked before levelling, as no gain can bring silence to a loudness.
    if (mix.Peak() == 0) recipe.heading.Fail("this music is silent");
    // The reverb comes before the wrap so that its tail is carried into the loop too. Levelling is
    // last because both steps change the loudness.
    mix.AddReverb(reverb[0], reverb[1]);
    mix.WrapAround(arrangement.Seconds());
    mix.Level(gain * kMusicLoudness, kLoudnessWindow);
    return mix;
}

}  // namespace tarnwick::synth
