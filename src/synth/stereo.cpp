/*
 * Builds a stereo sound from mono snippets and writes it out as WAV bytes. Add mixes a snippet
 * into both sides with the same start and length, so the two buffers stay equally long, and the
 * other methods rely on that when they index both with one counter. Reverb, wrapping, trimming and
 * levelling then rework the buffers in place, each on what the calls before it left. Level belongs
 * after the steps that add sound, since it brings the peaks under full scale for ToWav.
 */
#include "synth/stereo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tarnwick::synth {
namespace {

/// Eight damped delay lines of unrelated lengths that feed each other.
class Room {
public:
    explicit Room(float seconds) {
        constexpr std::array<std::size_t, kLines> kLengths{1031, 1327, 1523, 1871, 2053, 2311, 2617, 2903};
        for (std::size_t i = 0; i < kLines; ++i) {
            lines[i].samples.resize(kLengths[i]);
            // Sound passes a line of n samples seconds * kSampleRate / n times in `seconds`, and
            // this factor brings those passes down to 0.001 together, a fall of 60 dB. For one
            // second the shortest line gets about 0.85 and the longest about 0.63, so all fade at
            // the same pace.
            lines[i].feedback = std::pow(0.001f, static_cast<float>(kLengths[i]) / (seconds * kSampleRate));
        }
    }

    std::array<float, 2> Reflect(float input) {
        constexpr float kDamping = 0.55f;
        constexpr float kBassCut = 0.025f;
        constexpr float kHiss = 1e-12f;  // keeps a dying tail out of the slow denormal range
        rumble += kBassCut * (input + kHiss - rumble);
        input += kHiss - rumble;

        std::array<float, 2> heard{};
        for (std::size_t i = 0; i < kLines; ++i) {
            Line& line = lines[i];
            line.damped += kDamping * (line.samples[line.position] - line.damped) + kHiss;
            heard[i % 2] += line.damped;
        }
        // Taking a quarter of the sum of all eight outputs from each one mixes the lines without
        // changing their total energy, so the mixing cannot make the loop grow. The sum needs
        // every output, hence two loops.
        const float shared = (heard[0] + heard[1]) * 2 / kLines;
        for (std::size_t i = 0; i < kLines; ++i) {
            Line& line = lines[i];
            line.samples[line.position] = (i % 4 < 2 ? input : -input) + line.feedback * (line.damped - shared);
            if (++line.position == line.samples.size()) line.position = 0;
        }
        return heard;
    }

private:
    static constexpr std::size_t kLines = 8;

    struct Line {
        Samples samples;
        std::size_t position = 0;
        float feedback = 0;
        float damped = 0;
    };

    std::array<Line, kLines> lines;
    float rumble = 0;
};

// Bends smoothly from 0.6 towards a limit of 0.9. An input of 1.1 gives 0.6 + 0.3 * tanh(1.67),
// about 0.88.
float RoundOff(float sample) {
    constexpr float kKnee = 0.6f;
    constexpr float kRoom = 0.3f;
    const float over = std::abs(sample) - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, double{seconds} * kSampleRate)));
}

float Loudness(std::span<const float> samples, float seconds) {
    const std::size_t window = SampleCount(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Dropping the square that leaves the window lets one pass cover every stretch. Input
        // shorter than the window is still divided by the whole window, so it counts as quieter.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void MixInto(Samples& target, std::span<const float> source, float at, float gain) {
    const std::size_t start = SampleCount(at);
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

void Stereo::Add(std::span<const float> source, float at, float gain, float pan) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    // The squares of both gains add up to the same sum at any pan, which keeps the power steady: 1
    // and 1 in the middle, 0 and 1.41 at the far right.
    MixInto(left, source, at, gain * std::sqrt(1 - pan));
    MixInto(right, source, at, gain * std::sqrt(1 + pan));
}

void Stereo::AddReverb(float amount, float seconds) {
    if (amount <= 0 || seconds <= 0) return;
    Room room(seconds);
    left.resize(left.size() + SampleCount(seconds));
    right.resize(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        const auto heard = room.Reflect((left[i] + right[i]) / 4);
        left[i] += amount * heard[0];
        right[i] += amount * heard[1];
    }
}

void Stereo::WrapAround(float seconds) {
    const std::size_t length = SampleCount(seconds);
    for (Samples* side : {&left, &right}) {
        // A tail longer than the loop wraps more than once: with a length of 100, sample 250 lands
        // on 50.
        for (std::size_t i = length; i < side->size(); ++i) (*side)[i % length] += (*side)[i];
        side->resize(length);
    }
}

void Stereo::TrimSilence() {
    const float floor = Peak() / 2000;
    // The comparison is strict, so a piece of pure zeros, whose floor is 0, keeps its length.
    while (!left.empty() && std::abs(left.back()) < floor && std::abs(right.back()) < floor) {
        left.pop_back();
        right.pop_back();
    }
}

void Stereo::Level(float loudness, float window) {
    constexpr float kHighestPeak = 1.1f;  // beyond this, rounding off would be heard as distortion
    // The smaller gain wins. With a loudness of 0.1 and a peak of 0.8, a target of 0.2 asks for 2
    // but gets 1.1 / 0.8 = 1.375.
    const float gain = std::min(loudness / Loudness(window), kHighestPeak / Peak());
    for (Samples* side : {&left, &right}) {
        for (float& sample : *side) sample = RoundOff(sample * gain);
    }
}

float Stereo::Peak() const {
    float peak = 0;
    for (std::size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Stereo::Loudness(float window) const {
    return std::max(synth::Loudness(left, window), synth::Loudness(right, window));
}

std::string Stereo::ToWav() const {
    const std::size_t channels = left == right ? 1 : 2;
    const std::size_t dataSize = left.size() * channels * 2;
    const std::size_t rate = SampleCount(1);
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of this chunk
    AppendLittleEndian(bytes, 1, 2);   // plain integer samples
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, rate, 4);
    AppendLittleEndian(bytes, rate * channels * 2, 4);  // bytes a second
    AppendLittleEndian(bytes, channels * 2, 2);         // bytes a frame
    AppendLittleEndian(bytes, 16, 2);                   // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (std::size_t i = 0; i < left.size() * channels; ++i) {
        const float sample = (i % channels == 0 ? left : right)[i / channels];
        // The 16-bit cast gives negative samples their two's complement form. Samples must lie
        // within -1 to 1 here, as they do after Level.
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lrint(sample * 32767)), 2);
    }
    return bytes;
}

}  // namespace tarnwick::synth
