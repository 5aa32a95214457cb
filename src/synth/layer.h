#pragma once

#include <optional>
#include <random>

#include "engine/audio/sound_line.h"
#include "synth/stereo.h"

namespace tarnwick::synth {

/// The same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    /// From -1 to 1.
    float Roll() { return static_cast<float>(engine() >> 8) / (1 << 23) - 1; }

private:
    std::mt19937 engine;
};

/// A value that glides evenly through its points, such as "300>900>A4". A point like "x2" is relative to the note.
class Glide {
public:
    Glide() = default;
    Glide(std::string_view text, const SoundLine& line);

    bool IsSet() const { return !points.empty(); }
    bool IsSteady() const { return points.size() == 1; }
    /// `progress` runs from 0 to 1.
    float At(float progress, float note) const;

private:
    struct Point {
        float value;
        bool relative;
    };

    std::vector<Point> points;
};

/// What a layer is asked to play.
struct Strike {
    float note = 440;     // hertz that "x1" stands for
    float length = 0.2f;  // seconds, for a layer with no length of its own
    float transpose = 1;  // a factor on every frequency
    float loop = 0;       // seconds, inside a looping sound
};

/// One oscillator with its envelope and filters: the unit of every effect and instrument.
struct Layer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck };

    static bool IsWave(std::string_view word);
    /// Takes its words out of `line`; what is left is not a layer's.
    static Layer Parse(SoundLine& line, bool inLoop);

    Samples Render(const Strike& strike, Dice& dice) const;

    Wave wave = Wave::Sine;
    bool bed = false;  // fills a whole loop and fades into its own beginning
    float length = 0;
    float attack = 0;
    float decay = 0;
    float sustain = 0;
    float release = 0;

    Glide pitch;
    float glideTime = 0;
    float duty = 0.5f;
    float detune = 0;
    float modulatorRatio = 0;
    Glide modulation;
    float drive = 0;
    float vibratoRate = 0;
    float vibratoDepth = 0;
    float tremoloRate = 0;
    float tremoloDepth = 0;

    Glide lowPass;
    Glide highPass;
    Glide bandPass;
    Glide firstFormant;
    Glide secondFormant;
    float resonance = 0;
    float sweepTime = 0;
};

}  // namespace tarnwick::synth
