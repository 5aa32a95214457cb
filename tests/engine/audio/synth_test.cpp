/*
 * Runs the synthesiser as a separate program on short recipes and measures the WAV file it leaves
 * behind. Build writes the recipe into the data folder and runs the program there, keeping its
 * error output in a file. Render builds first, then decodes the sound's samples, and Strength
 * measures one pitch in them, so the tests need no stored audio to compare with.
 */
#include <complex>
#include <numbers>

#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

constexpr double kRate = 44100;

/// Runs the synthesiser as the build does.
class Synth : public EngineTest {
public:
    bool Build(const std::string& recipes) {
        File::Write(dataFolder / "test.sounds", recipes);
        // The program is looked for beside the running test binary, whose path /proc gives, so the
        // working directory does not matter.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnwick-synth";
        const auto command = fmt::format("cd '{}' && '{}' '{}/sounds/instruments.kit' test.sounds . report 2> errors",
                                         dataFolder.string(), program.string(), Paths::Assets().string());
        return std::system(command.c_str()) == 0;
    }

    /// The first channel of the sound called "s".
    std::vector<double> Render(const std::string& recipe) {
        EXPECT_TRUE(Build(recipe)) << File::ReadText(dataFolder / "errors");
        const Bytes wav = File::ReadBytes(dataFolder / "s.wav");
        std::vector<double> samples;
        // Samples start after the 44-byte WAV header, and byte 22 holds the channel count.
        // Stepping by two bytes per channel keeps to the first: stereo advances 4 bytes.
        for (std::size_t i = 44; i < wav.size(); i += 2 * wav[22]) {
            samples.push_back(static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8) / 32768.0);
        }
        return samples;
    }
};

/// How much of one frequency there is in a fifth of a second.
double Strength(const std::vector<double>& samples, double hertz, double from) {
    // The window is 8820 samples, so a steady sine of amplitude 1 scores about 4410 at its own
    // pitch. At 4 Hz off, that falls to roughly a quarter, which is why a factor of 1.5 is enough
    // to tell 880 from 876.
    const auto first = static_cast<std::size_t>(from * kRate);
    std::complex<double> sum;
    for (std::size_t i = first; i < std::min(samples.size(), first + 8820); ++i) {
        sum += samples[i] * std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate);
    }
    return std::abs(sum);
}

TEST_F(Synth, EveryWaveIsInTune) {
    for (const std::string wave : {"sine", "triangle", "saw", "square", "pluck"}) {
        const auto samples = Render("sound s\n" + wave + " A5 len=0.5 sustain=1");
        EXPECT_GT(Strength(samples, 880, 0), 1.5 * Strength(samples, 876, 0)) << wave;
        EXPECT_GT(Strength(samples, 880, 0), 1.5 * Strength(samples, 884, 0)) << wave;
    }
}

TEST_F(Synth, TracksFollowTheChordsInTheirBars) {
    const auto samples = Render(R"(
        instrument plain
          sine sustain=1
        music s tempo=240 reverb=0
          chords C | Am F | G
          track plain bars=1-2 | 1 3   # the third is the chord's own
          track plain bars=3 | . F#5
    )");
    ASSERT_EQ(samples.size(), 3 * kRate);
    // At tempo 240 a beat lasts 0.25 s and a four-beat bar 1 s. In bar 2 the chords change
    // halfway, so the root of Am (220) sounds at 1 s and the third of F (440) at 1.5 s.
    const std::pair<double, double> notes[]{{0, 261.63}, {0.5, 329.63}, {1, 220}, {1.5, 440}, {2.5, 739.99}};
    for (const auto& [time, hertz] : notes) EXPECT_GT(Strength(samples, hertz, time + 0.1), 300) << time;
    // This falls in the rest that opens bar 3. With reverb off, no tail may reach it, so the
    // sample is exactly zero.
    EXPECT_EQ(samples[2.25 * kRate], 0);
}

TEST_F(Synth, LoopsHaveNoSeamAndNothingClips) {
    // Neither part fits the one-second loop by itself: 100.4 Hz does not end on a whole cycle, and
    // the second sine runs to 1.4 s, past the end.
    const auto loop = Render("sound s loop=1\nsine 100.4\nsine 300 at=0.9 len=0.5 gain=0.2");
    ASSERT_EQ(loop.size(), kRate);
    // The modulo also compares the last sample with the first, which is the seam.
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], loop[(i + 1) % loop.size()], 0.003) << i;
    EXPECT_NEAR(Strength(loop, 101, 0) / Strength(loop, 101, 0.5), 1, 0.05);

    for (const double sample : Render("sound s gain=20\nnoise len=0.3")) ASSERT_LT(std::abs(sample), 0.95);
}

TEST_F(Synth, AMistakeFailsTheBuildAndNamesItsLine) {
    for (const char* recipe : {"sound s\nsine 440 lenght=1", "sound s\nnotes kazoo C4", "sound s\nnotes flute H4",
                               "music s\nchords Cx", "music s\ntrack flute | C4", "\nsound ../s\nsine 440"}) {
        EXPECT_FALSE(Build(recipe)) << recipe;
        EXPECT_THAT(File::ReadText(dataFolder / "errors"), testing::StartsWith("test.sounds:2: ")) << recipe;
    }
}

}  // namespace
}  // namespace tarnwick
