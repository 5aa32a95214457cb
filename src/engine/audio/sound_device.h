#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct Mix_Chunk;

namespace tarnwick {

/// The system's sound output: numbered channels that play files.
class SoundDevice {
public:
    static constexpr int kNoChannel = -1;

    /// Null, with a line in the log, when the system has none.
    static std::unique_ptr<SoundDevice> Open();

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Gives kNoChannel when all are busy or the file cannot be read. `pan` runs from -1 (left) to 1.
    int Play(const std::filesystem::path& file, float pitch, bool looping, float gain, float pan);
    void Adjust(int channel, float gain, float pan);
    /// 0 is clear and 1 as through a wall.
    void SetMuffle(int channel, float amount) { filters.at(channel).amount = amount; }
    bool IsPlaying(int channel) const;
    void Stop(int channel);
    void SetPaused(bool paused);

    /// Frees the long sounds that no channel plays.
    void ReleaseIdleMusic();
    /// Moves the clock by which short sounds age, in real seconds; one that no channel plays and that has not been
    /// played for a while is freed, and read again when it is next played. Otherwise what is held would grow with
    /// every sound and pitch that the game ever played.
    void Advance(double seconds);
    /// The samples of the sounds held in memory, streams left out.
    std::size_t HeldBytes() const;

private:
    static constexpr int kChannelCount = 48;
    /// Seconds that a short sound is kept since it was last played.
    static constexpr double kClipIdleSeconds = 60;
    static constexpr double kSweepSeconds = 5;

    struct Clip {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
        double lastPlayed = 0;  // by `clock`
    };

    /// `state` belongs to the mixing thread while its channel plays.
    struct LowPass {
        std::atomic<float> amount{0};
        std::array<float, 4> state{};
    };

    /// Where a sound file keeps its samples, when they are as the device plays them.
    struct Samples {
        long start = 0;            // bytes from the file's start
        std::uint32_t length = 0;  // bytes, whole frames
    };

    /// A long loop read from its file as it plays, rather than held whole: a level's music is 10 to 14 MB of
    /// samples. Its channel plays silence, which `Feed` replaces. Belongs to the mixing thread while it plays.
    struct Stream {
        std::FILE* file = nullptr;
        Samples samples;
        std::uint32_t left = 0;  // bytes before the loop starts again
    };

    static Clip LoadClip(const std::filesystem::path& file, int pitchPercent);
    static std::optional<Samples> FindSamples(const std::filesystem::path& file);
    static void Filter(int channel, void* stream, int byteCount, void* lowPass);
    static void Feed(int channel, void* stream, int byteCount, void* source);
    static void EndStream(int channel, void* source);

    bool IsOnAChannel(const Mix_Chunk* chunk) const;
    int PlayStream(const std::filesystem::path& file, const Samples& samples, float gain, float pan);
    /// Gives a channel that is about to play its filter, cleared, its levels, and the stream that it plays if any.
    void SetUp(int channel, float gain, float pan, std::optional<Stream> stream);

    std::map<std::pair<std::filesystem::path, int>, Clip> clips;
    double clock = 0;
    double sweptAt = 0;
    std::map<std::filesystem::path, std::optional<Samples>> streamable;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> silence{nullptr, nullptr};
    std::array<LowPass, kChannelCount> filters;
    std::array<Stream, kChannelCount> streams;
};

}  // namespace tarnwick
