#pragma once

#include "engine/audio/sound_line.h"
#include "synth/stereo.h"

namespace tarnwick::synth {

/// How loud a line of a recipe is, where it stands between the speakers, and how it echoes.
class Placement {
public:
    /// `timeUnit` is the length in seconds of the unit that the echo's delay is written in.
    Placement(SoundLine& line, float timeUnit) : gain(line.TakeNumber("gain", 1)), pan(line.TakeNumber("pan", 0)) {
        const auto echo = line.TakeNumbers("echo", {0, 0.3f});
        echoDelay = echo[0] * timeUnit;
        echoFeedback = echo[1];
        if (echoFeedback > 0.9f) line.Fail("an echo's feedback is 0.9 at most");
    }

    void Put(Stereo& mix, std::span<const float> samples, float at, float strength) const {
        mix.Add(samples, at, gain * strength, pan);
        float side = pan > 0 ? -0.5f : 0.5f;
        for (float level = echoFeedback; echoDelay > 0 && level > 0.02f; level *= echoFeedback) {
            at += echoDelay;
            mix.Add(samples, at, gain * strength * level, side);
            side = -side;
        }
    }

private:
    float gain;
    float pan;
    float echoDelay = 0;
    float echoFeedback = 0;
};

}  // namespace tarnwick::synth
