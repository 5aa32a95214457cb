#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace tarnwick::synth {

inline constexpr float kSampleRate = 44100;

using Samples = std::vector<float>;

std::size_t SampleCount(float seconds);

/// The root mean square of the loudest stretch of that length.
float Loudness(std::span<const float> samples, float seconds);

/// Adds `source` into `target` from a time on, lengthening it as needed.
void MixInto(Samples& target, std::span<const float> source, float at, float gain);

/// A piece of sound being put together.
class Stereo {
public:
    /// `pan` runs from -1 (left) to 1.
    void Add(std::span<const float> source, float at, float gain, float pan);
    void AddReverb(float amount, float seconds);

    /// Lays whatever rings on past `seconds` over the beginning, so that the loop has no seam.
    void WrapAround(float seconds);
    void TrimSilence();

    /// Brings the loudest `window` seconds to `loudness`, rounding off the few peaks that would then clip.
    void Level(float loudness, float window);

    float Seconds() const { return static_cast<float>(left.size()) / kSampleRate; }
    float Peak() const;
    float Loudness(float window) const;
    std::string ToWav() const;

private:
    Samples left;
    Samples right;
};

}  // namespace tarnwick::synth
