#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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

private:
    static constexpr int kChannelCount = 48;

    struct Clip {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
    };

    /// `state` belongs to the mixing thread while its channel plays.
    struct LowPass {
        std::atomic<float> amount{0};
        std::array<float, 4> state{};
    };

    static Clip LoadClip(const std::filesystem::path& file, int pitchPercent);
    static void Filter(int channel, void* stream, int byteCount, void* lowPass);

    std::map<std::pair<std::filesystem::path, int>, Clip> clips;
    std::array<LowPass, kChannelCount> filters;
};

}  // namespace tarnwick
