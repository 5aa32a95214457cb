/*
 * Plays sound files on SDL_mixer's channels, calling the mixer through functions looked up at run
 * time. Play sends a long, unpitched loop in the device's own format to PlayStream, which reads it
 * from disk as it sounds; other sounds are held whole in `clips`, keyed by file and pitch. Both
 * ways pass through SetUp, which ties the channel to its slots in `filters` and `streams` before
 * it starts. The mixing thread then calls Feed and Filter on each buffer, and EndStream closes the
 * file when the channel's effects go.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace tarnwick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// Counts 16-bit samples over both channels: 8 seconds make 705600 samples, or 1411200 bytes.
constexpr std::size_t kLongClipSamples = 8 * 2 * kSampleRate;
constexpr std::uint32_t kFrameBytes = 4;  // two channels of 16 bits
/// What a streamed channel plays, before its samples replace it: bytes of silence, any number of frames.
constexpr std::size_t kSilenceBytes = 4096 * kFrameBytes;

// Starts from the last byte, so that the first ends up lowest whatever the machine's byte order:
// 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t ReadLittle(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

/// Plays interleaved stereo faster or slower by linear interpolation.
std::vector<std::int16_t> Repitch(std::span<const std::int16_t> samples, int pitchPercent) {
    const std::size_t frames = samples.size() / 2;
    std::vector<std::int16_t> result(frames * 100 / pitchPercent * 2);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The place in the source, in hundredths of a frame. At 150 percent, output frame 3 lies
        // at 450, halfway between source frames 4 and 5. `i % 2` keeps left and right apart.
        const std::size_t hundredths = i / 2 * pitchPercent;
        const int from = samples[hundredths / 100 * 2 + i % 2];
        // The last frame blends into the first, which stays within the samples and suits a loop.
        // Empty input gives an empty result, so the remainder by zero frames is never reached.
        const int to = samples[(hundredths / 100 + 1) % frames * 2 + i % 2];
        result[i] = static_cast<std::int16_t>(from + (to - from) * static_cast<int>(hundredths % 100) / 100);
    }
    return result;
}

/// The mixer's functions, from its library, which is opened with the first sound device.
struct MixerFunctions {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    TARNWICK_LIBRARY_FUNCTION(openAudioDevice, Mix_OpenAudioDevice);
    TARNWICK_LIBRARY_FUNCTION(allocateChannels, Mix_AllocateChannels);
    TARNWICK_LIBRARY_FUNCTION(closeAudio, Mix_CloseAudio);
    TARNWICK_LIBRARY_FUNCTION(loadWav, Mix_LoadWAV);
    TARNWICK_LIBRARY_FUNCTION(QuickLoad_RAW, Mix_QuickLoad_RAW);
    TARNWICK_LIBRARY_FUNCTION(freeChunk, Mix_FreeChunk);
    TARNWICK_LIBRARY_FUNCTION(groupAvailable, Mix_GroupAvailable);
    TARNWICK_LIBRARY_FUNCTION(unregisterAllEffects, Mix_UnregisterAllEffects);
    TARNWICK_LIBRARY_FUNCTION(registerEffect, Mix_RegisterEffect);
    TARNWICK_LIBRARY_FUNCTION(playChannel, Mix_PlayChannel);
    TARNWICK_LIBRARY_FUNCTION(volume, Mix_Volume);
    TARNWICK_LIBRARY_FUNCTION(setPanning, Mix_SetPanning);
    TARNWICK_LIBRARY_FUNCTION(playing, Mix_Playing);
    TARNWICK_LIBRARY_FUNCTION(haltChannel, Mix_HaltChannel);
    TARNWICK_LIBRARY_FUNCTION(Pause, Mix_Pause);
    TARNWICK_LIBRARY_FUNCTION(resume, Mix_Resume);
    TARNWICK_LIBRARY_FUNCTION(getChunk, Mix_GetChunk);
};

const MixerFunctions& Mix() {
    static const MixerFunctions mixer;
    return mixer;
}

void FreeChunk(Mix_Chunk* chunk) { Mix().freeChunk(chunk); }

Uint8 SideLevel(float level) { return static_cast<Uint8>(255 * std::clamp(level, 0.0f, 1.0f)); }

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format, so the 16-bit stereo that Repitch, Feed and Filter
    // count on holds whatever the hardware uses.
    if (!started || Mix().openAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("No sound device, so the game runs silent: {}", SDL_GetError());
        // No SoundDevice exists yet whose destructor would balance the successful start.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // As many channels as `filters` and `streams` have slots, so a channel's number is also its
    // index there.
    Mix().allocateChannels(kChannelCount);
    return std::make_unique<SoundDevice>();
}

SoundDevice::~SoundDevice() {
    // Channels stop before the chunks they may be playing are freed, and the chunks go before the
    // mixer closes.
    Mix().haltChannel(-1);  // which closes the streams
    clips.clear();
    silence.reset();
    Mix().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::Clip SoundDevice::LoadClip(const std::filesystem::path& file, int pitchPercent) {
    Clip clip;
    clip.chunk = {Mix().loadWav(file.c_str()), FreeChunk};
    if (!clip.chunk) {
        Log::Warning("The sound {} cannot be loaded: {}", file.string(), Mix_GetError());
    } else if (pitchPercent != 100) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(clip.chunk->abuf);
        // The mixer has already converted the file to the device's format, so its bytes can be
        // read as stereo samples.
        clip.samples = Repitch({samples, clip.chunk->alen / 2}, pitchPercent);
        const auto byteCount = static_cast<Uint32>(clip.samples.size() * 2);
        // The new chunk only points at `clip.samples`, which must stay unchanged for as long as
        // the chunk lives. Moving the clip keeps the vector's buffer, so returning it is fine.
        clip.chunk.reset(Mix().QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()), byteCount));
    }
    return clip;
}

// Walks the file's chunks up to its samples. Nothing is returned for a file that is short,
// malformed or in another format, and Play then loads it whole.
std::optional<SoundDevice::Samples> SoundDevice::FindSamples(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    std::uint8_t riff[12];
    if (!stream || std::fread(riff, 1, 12, stream.get()) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    bool playable = false;
    for (std::uint8_t heading[8]; std::fread(heading, 1, 8, stream.get()) == 8;) {
        const std::uint32_t size = ReadLittle(heading + 4, 4);
        if (std::memcmp(heading, "fmt ", 4) == 0) {
            std::uint8_t format[16];
            if (size < 16 || std::fread(format, 1, 16, stream.get()) != 16) return std::nullopt;
            // Plain samples at the device's rate and layout; any other the mixer converts, and then it is loaded whole.
            playable = ReadLittle(format, 2) == 1 && ReadLittle(format + 2, 2) == 2 &&
                       ReadLittle(format + 4, 4) == kSampleRate && ReadLittle(format + 14, 2) == 16;
            // Skips the rest of the format chunk, and the padding byte that follows an odd size. A
            // size of 18 skips 2 bytes.
            if (std::fseek(stream.get(), static_cast<long>(size - 16 + size % 2), SEEK_CUR) != 0) return std::nullopt;
        } else if (std::memcmp(heading, "data", 4) == 0) {
            const long start = std::ftell(stream.get());
            if (!playable || std::fseek(stream.get(), 0, SEEK_END) != 0) return std::nullopt;
            // Measures what the file really holds, as the heading may promise more. Rounding to
            // whole frames turns 1411203 bytes into 1411200, so the loop cannot swap left and
            // right.
            const auto there = static_cast<std::uint32_t>(std::max(std::ftell(stream.get()) - start, 0L));
            const std::uint32_t length = std::min(size, there) / kFrameBytes * kFrameBytes;
            if (length < kLongClipSamples * 2) return std::nullopt;
            return Samples{start, length};
        } else if (std::fseek(stream.get(), static_cast<long>(size + size % 2), SEEK_CUR) != 0) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

int SoundDevice::Play(const std::filesystem::path& file, float pitch, bool looping, float gain, float pan) {
    // Whole percents let nearly equal pitches share one clip: 1.004 and 1 both give 100.
    const std::pair key(file, static_cast<int>(std::lround(pitch * 100)));
    if (looping && key.second == 100 && !clips.contains(key)) {
        // A refusal is remembered too, so each file's headings are examined once.
        if (!streamable.contains(file)) streamable.emplace(file, FindSamples(file));
        if (const std::optional<Samples>& samples = streamable.at(file)) return PlayStream(file, *samples, gain, pan);
    }
    auto clip = clips.find(key);
    // A failed load is stored with a null chunk, so later calls give kNoChannel without trying the
    // file again.
    if (clip == clips.end()) clip = clips.emplace(key, LoadClip(file, key.second)).first;
    clip->second.lastPlayed = clock;
    Mix_Chunk* chunk = clip->second.chunk.get();
    const int channel = Mix().groupAvailable(-1);
    if (!chunk || channel < 0) return kNoChannel;
    SetUp(channel, gain, pan, {});
    return Mix().playChannel(channel, chunk, looping ? -1 : 0);
}

int SoundDevice::PlayStream(const std::filesystem::path& file, const Samples& samples, float gain, float pan) {
    if (!silence) {
        // Static because the chunk points at these bytes without copying them. All streams share
        // it.
        static const std::array<Uint8, kSilenceBytes> nothing{};
        silence = {Mix().QuickLoad_RAW(const_cast<Uint8*>(nothing.data()), kSilenceBytes), FreeChunk};
    }
    // The channel is settled before the file is opened, so that giving up here leaves no file to
    // close.
    const int channel = Mix().groupAvailable(-1);
    if (!silence || channel < 0) return kNoChannel;
    std::FILE* opened = std::fopen(file.c_str(), "rb");
    if (!opened) {
        Log::Warning("The sound {} cannot be read", file.string());
        return kNoChannel;
    }
    // From here the channel's effect owns the file, and EndStream closes it. Starting with 0 bytes
    // left makes the first Feed seek to the samples.
    SetUp(channel, gain, pan, Stream{opened, samples, 0});
    // Repeats the silence without end, as it lasts under a tenth of a second.
    return Mix().playChannel(channel, silence.get(), -1);
}

void SoundDevice::SetUp(int channel, float gain, float pan, std::optional<Stream> stream) {
    // The channel is set up before it starts, or its first buffer could sound at the level of its last sound.
    Mix().unregisterAllEffects(channel);  // which closes the stream that it played last
    filters[channel].amount = 0;
    filters[channel].state = {};
    if (stream) {
        streams[channel] = *stream;
        // Effects run in the order they are registered, so Feed must come before Filter, or the
        // muffling would work on the silence.
        Mix().registerEffect(channel, &Feed, &EndStream, &streams[channel]);
    }
    Mix().registerEffect(channel, &Filter, nullptr, &filters[channel]);
    Adjust(channel, gain, pan);
}

void SoundDevice::Adjust(int channel, float gain, float pan) {
    Mix().volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(gain, 0.0f, 1.0f))));
    // The nearer side stays full and the other fades: a pan of 0.5 gives 127 on the left and 255
    // on the right.
    Mix().setPanning(channel, SideLevel(1 - pan), SideLevel(1 + pan));
}

bool SoundDevice::IsPlaying(int channel) const { return Mix().playing(channel) != 0; }

void SoundDevice::Stop(int channel) { Mix().haltChannel(channel); }

void SoundDevice::SetPaused(bool paused) { paused ? Mix().Pause(-1) : Mix().resume(-1); }

bool SoundDevice::IsOnAChannel(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // The mixer still names a channel's last chunk after it has ended, hence the first test. A
        // paused channel counts as playing.
        if (Mix().playing(channel) && Mix().getChunk(channel) == chunk) return true;
    }
    return false;
}

void SoundDevice::ReleaseIdleMusic() {
    std::erase_if(clips, [this](const auto& entry) {
        const Mix_Chunk* chunk = entry.second.chunk.get();
        return chunk && chunk->alen / 2 >= kLongClipSamples && !IsOnAChannel(chunk);
    });
}

void SoundDevice::Advance(double seconds) {
    clock += seconds;
    if (clock - sweptAt < kSweepSeconds) return;
    sweptAt = clock;
    // A file that could not be loaded is kept too, or its warning would come again on every sweep.
    std::erase_if(clips, [this](const auto& entry) {
        const Mix_Chunk* chunk = entry.second.chunk.get();
        // With sweeps at 70 and 75, a clip last played at 12 survives the first, idle for 58
        // seconds, and goes at the second, idle for 63.
        return chunk && clock - entry.second.lastPlayed > kClipIdleSeconds && !IsOnAChannel(chunk);
    });
}

std::size_t SoundDevice::HeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, clip] : clips) bytes += clip.chunk ? clip.chunk->alen : 0;
    return bytes;
}

// Overwrites the buffer with the file's next bytes, going round without a gap: with 1000 bytes
// left and 4096 wanted, it reads 1000, seeks back and reads 3096.
void SoundDevice::Feed(int, void* out, int byteCount, void* source) {
    auto& stream = *static_cast<Stream*>(source);
    auto* bytes = static_cast<std::uint8_t*>(out);
    auto wanted = static_cast<std::size_t>(byteCount);
    bool fromTheStart = false;
    while (wanted > 0) {
        if (stream.left == 0) {
            // A file that gives nothing from its start, cut short or unreadable, plays silence.
            if (fromTheStart || std::fseek(stream.file, stream.samples.start, SEEK_SET) != 0) break;
            stream.left = stream.samples.length;
            fromTheStart = true;
        }
        const std::size_t read = std::fread(bytes, 1, std::min<std::size_t>(wanted, stream.left), stream.file);
        if (read > 0) fromTheStart = false;
        // A read that gives nothing counts as the end, so the next turn tries once more from the
        // start and then gives up.
        stream.left = read == 0 ? 0 : stream.left - static_cast<std::uint32_t>(read);
        bytes += read;
        wanted -= read;
    }
    std::memset(bytes, 0, wanted);
}

void SoundDevice::EndStream(int, void* source) {
    auto& stream = *static_cast<Stream*>(source);
    std::fclose(std::exchange(stream.file, nullptr));
}

void SoundDevice::Filter(int, void* stream, int byteCount, void* lowPass) {
    constexpr float kSmoothing = 0.09f;  // two poles near 650 Hz
    auto& filter = *static_cast<LowPass*>(lowPass);
    // Read once, so that a change made by the game's thread takes effect between buffers.
    const float amount = filter.amount;
    if (amount <= 0) return;
    auto* samples = static_cast<std::int16_t*>(stream);
    for (int i = 0; i < byteCount / 2; ++i) {
        const float clear = samples[i];
        // Two values for each side: the left uses 0 and 1, the right 2 and 3.
        float* poles = &filter.state[i % 2 * 2];
        poles[0] += kSmoothing * (clear - poles[0]);
        poles[1] += kSmoothing * (poles[0] - poles[1]);
        // Amount 1 leaves only the filtered sound. When silence jumps to 10000, the poles reach
        // 900 and 81, so 81 is played.
        samples[i] = static_cast<std::int16_t>(clear + amount * (poles[1] - clear));
    }
}

}  // namespace tarnwick
