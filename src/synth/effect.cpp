/*
 * Renders a recipe into one stereo sound. Each line of the body is mixed in by AddNotes or
 * AddLayer, then the whole mix gets its reverb, is wrapped into a loop or trimmed, and is levelled
 * last. A `loop` above 0 in the heading makes it a loop.
 */
#include "synth/effect.h"

#include <cmath>

#include "synth/pattern.h"
#include "synth/placement.h"

namespace tarnwick::synth {
namespace {

// Loudness before the recipe's gain: a loop with a gain of 2 is levelled to 0.12, a single effect
// to 0.28.
constexpr float kEffectLoudness = 0.14f;
constexpr float kLoopLoudness = 0.06f;
constexpr float kLoudnessWindow = 0.08f;

void AddLayer(Stereo& mix, SoundLine& line, float loop, Dice& dice) {
    const Layer layer = Layer::Parse(line, loop > 0);
    const Placement placement(line, 1);
    const float at = line.TakeNumber("at", 0);
    const auto repeat = line.TakeNumbers("repeat", {1, 0.1f, 0, 1});
    const auto scatter = line.TakeNumbers("scatter", {0, 0});
    line.ExpectNoMoreThan(0);

    // `repeat` is count, spacing, semitones and strength per round: {3, 0.1, 2, 0.5} plays at 0,
    // 0.1 and 0.2 after `at`, raised by 0, 2 and 4 semitones, with strengths 1, 0.5 and 0.25.
    for (float round = 0; round < repeat[0]; ++round) {
        const float semitones = round * repeat[2] + scatter[1] * dice.Roll();
        // The absolute value makes a positive scatter delay a round, never bring it forward. The
        // dice are rolled even without scatter, so taking a roll out shifts the later ones.
        const float time = at + round * repeat[1] + scatter[0] * std::abs(dice.Roll());
        const Samples samples = layer.Render({.transpose = std::exp2(semitones / 12), .loop = loop}, dice);
        placement.Put(mix, samples, time, std::pow(repeat[3], round));
    }
}

void AddNotes(Stereo& mix, SoundLine& line, Instruments& instruments) {
    Instrument& instrument = InstrumentOf(line, instruments);
    const Placement placement(line, 1);
    const float at = line.TakeNumber("at", 0);
    const float stepTime = line.TakeNumber("step", 0.08f);
    const auto words = std::span(line.words).subspan(2);
    // A step's start and length are shares of the whole run: four words at 0.08 last 0.32, so a
    // start of 0.5 falls 0.16 after `at`.
    const float runTime = stepTime * static_cast<float>(words.size());

    for (const Step& step : Pattern(words).steps) {
        const Hit hit(step.word, nullptr, 4, line);
        for (const int note : hit.notes) {
            placement.Put(mix, instrument.Play(note, step.length * runTime), at + step.start * runTime, hit.strength);
        }
    }
}

}  // namespace

Stereo RenderEffect(Recipe recipe, Instruments& instruments) {
    const float gain = recipe.heading.TakeNumber("gain", 1);
    const float loop = recipe.heading.TakeNumber("loop", 0);
    const auto reverb = recipe.heading.TakeNumbers("reverb", {0, 0.9f});
    recipe.heading.ExpectNoMoreThan(2);

    Stereo mix;
    Dice dice;
    for (SoundLine& line : recipe.body) {
        if (line.Word(0) == "notes") {
            AddNotes(mix, line, instruments);
        } else {
            AddLayer(mix, line, loop, dice);
        }
    }
    if (mix.Peak() == 0) recipe.heading.Fail("this sound is silent");
    // The reverb comes before the wrap or trim, so that its tail is part of what they work on.
    mix.AddReverb(reverb[0], reverb[1]);
    loop > 0 ? mix.WrapAround(loop) : mix.TrimSilence();
    mix.Level(gain * (loop > 0 ? kLoopLoudness : kEffectLoudness), kLoudnessWindow);
    return mix;
}

}  // namespace tarnwick::synth
