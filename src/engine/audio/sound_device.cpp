#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/log.h"

namespace tarnwick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kLongClipSamples = 8 * 2 * kSampleRate;

/// Plays interleaved stereo faster or slower by linear interpolation.
std::vector<std::int16_t> Repitch(std::span<const std::int16_t> samples, int pitchPercent) {
    const std::size_t frames = samples.size() / 2;
    std::vector<std::int16_t> result(frames * 100 / pitchPercent * 2);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t hundredths = i / 2 * pitchPercent;
        const int from = samples[hundredths / 100 * 2 + i % 2];
        const int to = samples[(hundredths / 100 + 1) % frames * 2 + i % 2];
        result[i] = static_cast<std::int16_t>(from + (to - from) * static_cast<int>(hundredths % 100) / 100);
    }
    return result;
}

Uint8 SideLevel(float level) { return static_cast<Uint8>(255 * std::clamp(level, 0.0f, 1.0f)); }

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("No sound device, so the game runs silent: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::make_unique<SoundDevice>();
}

SoundDevice::~SoundDevice() {
    Mix_HaltChannel(-1);
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::Clip SoundDevice::LoadClip(const std::filesystem::path& file, int pitchPercent) {
    Clip clip;
    clip.chunk = {Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
    if (!clip.chunk) {
        Log::Warning("The sound {} cannot be loaded: {}", file.string(), Mix_GetError());
    } else if (pitchPercent != 100) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(clip.chunk->abuf);
        clip.samples = Repitch({samples, clip.chunk->alen / 2}, pitchPercent);
        const auto byteCount = static_cast<Uint32>(clip.samples.size() * 2);
        clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()), byteCount));
    }
    return clip;
}

int SoundDevice::Play(const std::filesystem::path& file, float pitch, bool looping, float gain, float pan) {
    const std::pair key(file, static_cast<int>(std::lround(pitch * 100)));
    if (!clips.contains(key)) clips.emplace(key, LoadClip(file, key.second));
    Mix_Chunk* chunk = clips.at(key).chunk.get();
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return kNoChannel;

    // The channel is set up before it starts, or its first buffer could sound at the level of its last sound.
    Mix_UnregisterAllEffects(channel);
    filters[channel].amount = 0;
    filters[channel].state = {};
    Mix_RegisterEffect(channel, &Filter, nullptr, &filters[channel]);
    Adjust(channel, gain, pan);
    return Mix_PlayChannel(channel, chunk, looping ? -1 : 0);
}

void SoundDevice::Adjust(int channel, float gain, float pan) {
    Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(gain, 0.0f, 1.0f))));
    Mix_SetPanning(channel, SideLevel(1 - pan), SideLevel(1 + pan));
}

bool SoundDevice::IsPlaying(int channel) const { return Mix_Playing(channel) != 0; }

void SoundDevice::Stop(int channel) { Mix_HaltChannel(channel); }

void SoundDevice::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

void SoundDevice::ReleaseIdleMusic() {
    std::erase_if(clips, [](const auto& entry) {
        const Mix_Chunk* chunk = entry.second.chunk.get();
        if (!chunk || chunk->alen / 2 < kLongClipSamples) return false;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return false;
        }
        return true;
    });
}

void SoundDevice::Filter(int, void* stream, int byteCount, void* lowPass) {
    constexpr float kSmoothing = 0.09f;  // two poles near 650 Hz
    auto& filter = *static_cast<LowPass*>(lowPass);
    const float amount = filter.amount;
    if (amount <= 0) return;
    auto* samples = static_cast<std::int16_t*>(stream);
    for (int i = 0; i < byteCount / 2; ++i) {
        const float clear = samples[i];
        float* poles = &filter.state[i % 2 * 2];
        poles[0] += kSmoothing * (clear - poles[0]);
        poles[1] += kSmoothing * (poles[0] - poles[1]);
        samples[i] = static_cast<std::int16_t>(clear + amount * (poles[1] - clear));
    }
}

}  // namespace tarnwick
