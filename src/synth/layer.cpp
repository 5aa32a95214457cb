/*
 * Parses one line of a recipe into a Layer and renders that layer to samples. Layer::Parse takes
 * the options off the line and settles the defaults, and Layer::Render hands the result to a
 * Player made for a single strike. The Player works in blocks: Steer sets pitch, modulation and
 * filters for the block, then each sample goes from Oscillate through Shape and is scaled by the
 * envelope. Phases, filter memories and the string's history carry over from sample to sample, so
 * samples must be made in order, each one once.
 */
#include "synth/layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/text/strings.h"
#include "synth/pitch.h"

namespace tarnwick::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Parse casts a position in this list to Layer::Wave, so the order must match that enum.
constexpr std::array<std::string_view, 6> kWaveNames{"sine", "triangle", "saw", "square", "noise", "pluck"};

/// Slow changes (glides, sweeps, the envelope) are worked out once for this many samples.
constexpr std::size_t kBlock = 16;

float Sine(float turns) { return std::sin(2 * kPi * turns); }

/// Rounds the jump of a saw or square wave, which would otherwise alias into a harsh whine.
float EdgeCorrection(float phase, float step) {
    // Within one step of the wrap, the jump is bent into two parabolas. At phase 0 this gives -1,
    // so Saw returns 0 - 1 + 1 = 0, the middle of its jump.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    phase -= std::floor(phase);
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void Tune(float hertz, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the frequency is held
        // within limits before it is used.
        slope = std::tan(kPi * std::clamp(hertz, 10.0f, 18000.0f) / kSampleRate);
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output Run(float input) {
        // Both memories outlive a call to Tune, so the sound runs on without a break when the
        // frequency changes between blocks.
        const float band = scale * (first + slope * (input - second));
        const float low = second + slope * band;
        first = 2 * band - first;
        second = 2 * low - second;
        // Scaling the band by the damping keeps its peak at the level of the input, however high
        // the resonance. The three outputs add up to the input.
        return {low, damping * band, input - damping * band - low};
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float first = 0;
    float second = 0;
};

/// A plucked string: a burst that circles in a delay of one period and loses its edge on every round.
class String {
public:
    float Next(float step, Dice& dice) {
        // Samples in one cycle: a step of 0.01 gives 100. The floor of 20 Hz bounds the delay, and
        // with it the length of the burst.
        const float period = 1 / std::max(step, 20 / kSampleRate);
        const float from = static_cast<float>(history.size()) - (period - 1);
        // Smoothed reads two samples back from its index, so the burst lasts until that much
        // history exists. For a period of 100 the first 101 samples are burst: low-passed noise
        // plus a half-strength sine at the pitch.
        if (from < 2) {
            burst += 0.35f * (dice.Roll() - burst);
            return history.emplace_back(burst + 0.5f * Sine(static_cast<float>(history.size()) / period));
        }
        const auto index = static_cast<std::size_t>(from);
        const float sample = std::lerp(Smoothed(index), Smoothed(index + 1), from - static_cast<float>(index));
        return history.emplace_back(sample);
    }

private:
    /// Lags by one sample, which Next allows for.
    float Smoothed(std::size_t index) const {
        index = std::min(index, history.size() - 1);
        // The weights add up to 1, so slow movement survives each round, while a tone at half the
        // sample rate keeps only 0.76 - 0.24 = 0.52 of its height. That is why the top of the
        // sound dies first.
        return 0.12f * history[index] + 0.76f * history[index - 1] + 0.12f * history[index - 2];
    }

    Samples history;
    float burst = 0;
};

/// One sounding of a layer.
class Player {
public:
    Player(const Layer& layer, const Strike& strike, Dice& dice) : layer(layer), strike(strike), dice(dice) {
        // The layer's own length wins, then the whole loop for a bed, then the length of the note.
        held = layer.length > 0 ? layer.length : layer.bed ? strike.loop : strike.length;
        // Without a decay of its own, the layer falls over what is left after the attack. The
        // minimum keeps Envelope from dividing by zero when the attack outlasts the note.
        decay = layer.decay > 0 ? layer.decay : std::max(held - layer.attack, 0.001f);
        total = held + layer.release;
        // With no sustain the body is zero once the decay ends, so nothing is rendered past it.
        // This also cuts short the release of 100 s that TakeEnvelope gives to ringing layers:
        // with attack 0.003 and decay 1 the total is 1.003 s.
        if (layer.sustain == 0) total = std::min(total, layer.attack + decay);
    }

    Samples Play() {
        Samples samples(SampleCount(total));
        for (std::size_t start = 0; start < samples.size(); start += kBlock) {
            const float time = static_cast<float>(start) / kSampleRate;
            Steer(time);
            const float from = Envelope(time);
            // The envelope runs in a straight line between block starts, since a level that jumped
            // every 16 samples would be heard as a buzz.
            const float rise = (Envelope(time + kBlock / kSampleRate) - from) / kBlock;
            for (std::size_t i = 0; i < kBlock && start + i < samples.size(); ++i) {
                samples[start + i] = Shape(Oscillate()) * (from + rise * static_cast<float>(i));
            }
        }
        return samples;
    }

private:
    float Envelope(float time) const {
        const float fall = std::clamp((time - layer.attack) / decay, 0.0f, 1.0f);
        // The factor 1 - fall brings the curve to exactly the sustain level at the end, which the
        // exponential alone would never reach. Halfway down with no sustain, the level is 0.22 *
        // 0.5 = 0.11.
        const float body = layer.sustain + (1 - layer.sustain) * std::exp(-3 * fall) * (1 - fall);
        // Both divisions rely on TakeEnvelope, which keeps attack and release above zero.
        float edges = std::min(time / layer.attack, 1.0f) * std::clamp(1 - (time - held) / layer.release, 0.0f, 1.0f);
        // Two stretches of noise add in power, not in amplitude.
        if (layer.bed && layer.wave == Layer::Wave::Noise) edges = std::sqrt(edges);
        // The quarter turn back makes the tremolo start at full level and dip to 1 - tremoloDepth.
        const float tremolo = 1 - layer.tremoloDepth * (1 + Sine(FitLoop(layer.tremoloRate) * time - 0.25f)) / 2;
        return body * edges * tremolo;
    }

    /// A bed meets its own beginning in phase only after a whole number of cycles.
    float FitLoop(float hertz) const { return layer.bed ? std::ceil(hertz * held - 0.01f) / held : hertz; }

    float Progress(float time, float span) const { return time / (span > 0 ? span : std::min(held, total)); }

    void Steer(float time) {
        float hertz = layer.pitch.At(Progress(time, layer.glideTime), strike.note) * strike.transpose;
        // Only a steady pitch can be fitted to the loop. In a bed of 2 s, 0.7 Hz makes 1.4 cycles,
        // which FitLoop raises to 2, or 1 Hz; its 0.01 keeps a count that is already whole from
        // being rounded up.
        if (layer.pitch.IsSteady()) hertz = FitLoop(hertz);
        hertz *= std::exp2(layer.vibratoDepth / 12 * Sine(FitLoop(layer.vibratoRate) * time));
        // Stays below half a cycle a sample, past which a pitch would fold back down.
        step = std::min(hertz / kSampleRate, 0.45f);

        const float swept = Progress(time, layer.sweepTime);
        // The index is in radians and phases are in turns, hence the division. The note passed is
        // 1, so a point "x2" here means plain 2.
        if (layer.modulation.IsSet()) modulation = layer.modulation.At(swept, 1) / (2 * kPi);
        const auto tune = [&](Filter& filter, const Glide& glide, float resonance) {
            // The transposition moves the filters along with the pitch, even where their points
            // are fixed frequencies.
            if (glide.IsSet()) filter.Tune(glide.At(swept, strike.note) * strike.transpose, resonance);
        };
        tune(low, layer.lowPass, layer.resonance > 0 ? layer.resonance : 0.7f);
        tune(high, layer.highPass, 0.7f);
        tune(band, layer.bandPass, layer.resonance > 0 ? layer.resonance : 1.5f);
        tune(formants[0], layer.firstFormant, 5);
        tune(formants[1], layer.secondFormant, 8);
    }

    float Wave(float phase) const {
        switch (layer.wave) {
            // The quarter turn makes the triangle start at 0 and rise, as the sine does.
            case Layer::Wave::Triangle: return 4 * std::abs(phase + 0.25f - std::round(phase + 0.25f)) - 1;
            case Layer::Wave::Saw: return Saw(phase, step);
            // Two saws a duty apart leave a pulse with no constant offset. A duty of 0.25 gives
            // -0.5 for three quarters of the cycle and 1.5 for the last one.
            case Layer::Wave::Square: return Saw(phase, step) - Saw(phase + layer.duty, step);
            default: return Sine(phase);
        }
    }

    static float Turn(double& phase, float by) {
        // The phase is kept as a double and wrapped, so that tiny steps do not lose precision in a
        // long sound.
        phase += by;
        if (phase >= 1) phase -= std::floor(phase);
        return static_cast<float>(phase);
    }

    float Oscillate() {
        if (layer.wave == Layer::Wave::Noise) return dice.Roll();
        if (layer.wave == Layer::Wave::Pluck) return string.Next(step, dice);
        // The modulator shifts the phase, not the step, so the pitch does not drift. One bend
        // serves all three voices.
        const float bend = modulation > 0 ? modulation * Sine(Turn(phases[3], step * layer.modulatorRatio)) : 0;
        const float centre = Wave(Turn(phases[0], step) + bend);
        if (layer.detune == 0) return centre;
        const float spread = layer.detune * 0.0578f;  // semitones as a fraction of the frequency
        const float sharp = Wave(Turn(phases[1], step * (1 + spread)) + bend);
        const float flat = Wave(Turn(phases[2], step * (1 - spread)) + bend);
        return 0.7f * centre + 0.35f * (sharp + flat);
    }

    float Shape(float sample) {
        // The order matters, because the drive adds overtones: the vowel is shaped before them,
        // and the later filters can still trim them.
        if (layer.firstFormant.IsSet()) sample = 3 * formants[0].Run(sample).band + 2 * formants[1].Run(sample).band;
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        if (layer.bandPass.IsSet()) sample = 3 * band.Run(sample).band;
        if (layer.lowPass.IsSet()) sample = low.Run(sample).low;
        if (layer.highPass.IsSet()) sample = high.Run(sample).high;
        return sample;
    }

    // The layer, strike and dice are borrowed and must outlive the player; Layer::Render uses it
    // up within one expression.
    const Layer& layer;
    const Strike& strike;
    Dice& dice;
    float held = 0;
    float decay = 0;
    float total = 0;
    float step = 0;  // cycles a sample
    float modulation = 0;
    // Centre, sharp, flat and modulator. The detuned voices start apart so that the three do not
    // peak together at the onset.
    std::array<double, 4> phases{0, 0.31, 0.58, 0};
    String string;
    Filter low;
    Filter high;
    Filter band;
    std::array<Filter, 2> formants;
};

Glide TakeGlide(SoundLine& line, std::string_view option) {
    const auto text = line.Take(option);
    return text ? Glide(*text, line) : Glide();
}

void TakeVowels(SoundLine& line, Layer& layer) {
    constexpr std::string_view kVowels = "aeiou";
    constexpr std::array kFirst{"800", "520", "320", "480", "340"};
    constexpr std::array kSecond{"1250", "1900", "2400", "860", "720"};
    const auto vowels = line.Take("vowel");
    if (!vowels) return;
    std::vector<std::string> first;
    std::vector<std::string> second;
    // Each vowel adds a point to two glides: "a>i" becomes "800>320" and "1250>2400".
    for (const std::string& vowel : Split(*vowels, '>')) {
        const std::size_t index = vowel.size() == 1 ? kVowels.find(vowel) : kVowels.npos;
        if (index == kVowels.npos) line.Fail("the vowels are a, e, i, o and u");
        first.emplace_back(kFirst[index]);
        second.emplace_back(kSecond[index]);
    }
    layer.firstFormant = Glide(Join(first, ">"), line);
    layer.secondFormant = Glide(Join(second, ">"), line);
}

void TakeEnvelope(SoundLine& line, Layer& layer, bool inLoop) {
    constexpr float kShortestEdge = 0.0005f;
    constexpr float kBedOverlap = 0.1f;
    layer.length = line.TakeNumber("len", 0);
    layer.decay = line.TakeNumber("decay", 0);
    // In a loop, a layer with neither "len" nor "decay" is a bed. This has to be known before the
    // defaults below are chosen. A bed's release equals its attack, so tail and beginning add up
    // to 1 where they overlap.
    layer.bed = inLoop && layer.length == 0 && layer.decay == 0;
    layer.sustain = line.TakeNumber("sustain", layer.bed ? 1 : 0);
    layer.attack = std::max(kShortestEdge, line.TakeNumber("attack", layer.bed ? kBedOverlap : 0.003f));
    // Given only a decay, a layer rings out however short its note is.
    const float release = layer.bed ? layer.attack : layer.sustain == 0 && layer.length == 0 ? 100 : 0.03f;
    layer.release = std::max(kShortestEdge, line.TakeNumber("release", release));
}

}  // namespace

Glide::Glide(std::string_view text, const SoundLine& line) {
    for (const std::string& point : Split(text, '>')) {
        const bool relative = point.starts_with('x');
        const auto note = ParseNote(point);
        // A note name is tried first, so "A4" is 440 Hz; anything else must be a number, after an
        // optional "x".
        const float value = note ? Frequency(*note) : line.Number(point.substr(relative ? 1 : 0));
        if (value < 0) line.Fail("a glide cannot pass below zero");
        // At divides by points and raises their ratio to a power, so none may be zero.
        points.push_back({std::max(value, 0.01f), relative});
    }
}

float Glide::At(float progress, float note) const {
    const auto value = [&](std::size_t i) { return points[i].value * (points[i].relative ? note : 1); };
    // Needs at least one point, so callers check IsSet first. Equal ratios take equal time:
    // "300>900" at 0.5 gives 300 * sqrt(3), about 520. Progress beyond 1 stays on the last point.
    const float position = std::max(progress, 0.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= points.size()) return value(points.size() - 1);
    return value(index) * std::pow(value(index + 1) / value(index), position - static_cast<float>(index));
}

bool Layer::IsWave(std::string_view word) {
    return std::find(kWaveNames.begin(), kWaveNames.end(), word) != kWaveNames.end();
}

Layer Layer::Parse(SoundLine& line, bool inLoop) {
    if (!IsWave(line.Word(0))) line.Fail("\"" + line.Word(0) + "\" is not a wave");
    Layer layer;
    layer.wave = static_cast<Wave>(std::find(kWaveNames.begin(), kWaveNames.end(), line.Word(0)) - kWaveNames.begin());
    // The second word is a pitch unless it is an option: "saw len=2" plays the note itself, as
    // "x1".
    const bool hasPitch = line.words.size() > 1 && !ContainsText(line.Word(1), "=");
    layer.pitch = Glide(hasPitch ? line.Word(1) : "x1", line);
    line.words.erase(line.words.begin(), line.words.begin() + (hasPitch ? 2 : 1));

    TakeEnvelope(line, layer, inLoop);
    layer.glideTime = line.TakeNumber("glide", 0);
    layer.duty = line.TakeNumber("duty", 0.5f);
    layer.detune = line.TakeNumber("detune", 0);
    layer.modulatorRatio = line.TakeNumber("fm", 0);
    // "index" is taken only along with a positive "fm"; otherwise it stays on the line.
    if (layer.modulatorRatio > 0) layer.modulation = Glide(line.Take("index").value_or("2>0.2"), line);
    layer.drive = line.TakeNumber("drive", 0);
    const auto vibrato = line.TakeNumbers("vibrato", {0, 0.3f});
    layer.vibratoRate = vibrato[0];
    layer.vibratoDepth = vibrato[1];
    const auto tremolo = line.TakeNumbers("tremolo", {0, 0.5f});
    layer.tremoloRate = tremolo[0];
    layer.tremoloDepth = tremolo[1];

    layer.lowPass = TakeGlide(line, "low");
    layer.highPass = TakeGlide(line, "high");
    layer.bandPass = TakeGlide(line, "band");
    layer.resonance = line.TakeNumber("q", 0);
    layer.sweepTime = line.TakeNumber("sweep", 0);
    TakeVowels(line, layer);
    return layer;
}

Samples Layer::Render(const Strike& strike, Dice& dice) const { return Player(*this, strike, dice).Play(); }

}  // namespace tarnwick::synth
