/*
 * Builds instruments from recipes and renders their notes. The constructor parses the parts and
 * sounds a test note to find the gain that Render then applies to each part. Play goes through
 * Render once for a pitch and length and afterwards hands out the kept samples.
 */
#include "synth/instrument.h"

#include <cmath>

#include "synth/pitch.h"

namespace tarnwick::synth {

Instrument::Instrument(Recipe recipe) {
    const float wanted = recipe.heading.TakeNumber("gain", 1);
    recipe.heading.ExpectNoMoreThan(2);
    for (SoundLine& line : recipe.body) {
        parts.push_back({Layer::Parse(line, false), line.TakeNumber("at", 0), line.TakeNumber("gain", 1)});
        line.ExpectNoMoreThan(0);
    }
    constexpr int kTestNote = 64;
    // The member gain is still 1 here, so the bare parts are measured. Play would keep this
    // unlevelled note for later.
    const float loudness = Loudness(Render(kTestNote, 0.6f), 0.15f);
    if (loudness == 0) recipe.heading.Fail("this instrument is silent");
    gain = 0.4f * wanted / loudness;
}

const Samples& Instrument::Play(int note, float seconds) {
    // Lengths are told apart in steps of 1/200 s: 0.500 and 0.502 both become 100 and share one
    // entry.
    const auto [entry, isNew] = played.try_emplace({note, std::lround(seconds * 200)});
    if (isNew) entry->second = Render(note, seconds);
    return entry->second;
}

Samples Instrument::Render(int note, float seconds) {
    Samples samples;
    for (const Part& part : parts) {
        MixInto(samples, part.layer.Render({Frequency(note), seconds}, dice), part.at, part.gain * gain);
    }
    return samples;
}

Instrument& InstrumentOf(const SoundLine& line, Instruments& instruments) {
    const auto found = instruments.find(line.Word(1));
    if (found == instruments.end()) line.Fail("there is no instrument called " + line.Word(1));
    return found->second;
}

}  // namespace tarnwick::synth
