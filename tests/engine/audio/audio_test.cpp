/*
 * Follows a sound from the name of an event to the samples sent out. The first tests load a small
 * table and look only at which loops are listed as playing; the EventTable tests resolve names
 * without any audio running. The last ones let SDL write its output to a file, or play to nothing,
 * and check the samples or the bytes held. SDL picks its driver from the environment, so the
 * variables are set before a device is opened.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "engine/audio/event_table.h"
#include "engine/audio/sound_device.h"
#include "engine/core/paths.h"
#include "engine/storage/file.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A star matches any part of a name and {1} stands for what it matched; {Animal} is filled from a
// switch, and a rule with "when" applies only in that state. The sounds have names here but no
// files.
constexpr const char* kTable = R"(
    sound steps
    sound hop
    sound fox_hop
    sound fox_hello
    sound wind
    sound rain
    music calm
    music wild
    on *_Start        loop steps
    on *_Stop         stop steps
    on SFX_*_Jump     loop {1}_hop
    on SFX_*_Jump     loop hop
    on SFX_Owl_Jump   loop wind
    on Hello          loop {Animal}_hello
    on Tune when Mood=Wild music wild
    on Tune           music calm
    on Wind           ambience wind
    on Rain           ambience rain
)";

class AudioEvents : public EngineTest {
public:
    AudioEvents() {
        File::Write(dataFolder / "test.sounds", kTable);
        Audio::LoadTable(dataFolder, dataFolder);
    }

    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
};

TEST_F(AudioEvents, TheMostSpecificRuleWhoseSoundExistsWins) {
    Audio::SetSwitch("Animal", "FOX", a);
    // Fox fills in fox_hop regardless of case. There is no hen_hop, so Hen falls to the next rule.
    // Owl's rule is listed last but has no star, so it wins, and the space after the name is
    // ignored. A path in the name is only text that matches no declared sound.
    const std::pair<const char*, const char*> cases[]{{"SFX_Fox_Jump", "fox_hop"},
                                                      {"SFX_Hen_Jump", "hop"},
                                                      {"SFX_Owl_Jump ", "wind"},
                                                      {"SFX_../../fox_Jump", "hop"},
                                                      {"Hello", "fox_hello"}};
    for (const auto& [event, sound] : cases) {
        Audio::PostEvent(event, a);
        EXPECT_THAT(Audio::PlayingLoops(), ElementsAre(sound)) << event;
        Audio::StopAll();
    }
    // The switch was set on a alone, so for b the name cannot be filled in. The event is still
    // counted as posted.
    Audio::PostEvent("Hello", b);
    EXPECT_THAT(Audio::EventsWithoutSound(), ElementsAre("Hello"));
    EXPECT_EQ(Audio::TimesPosted("Hello"), 2);
}

TEST_F(AudioEvents, ALoopPlaysOncePerObjectAndEndsWithIt) {
    Audio::PostEvent("Run_Start", a);
    Audio::PostEvent("Run_Start", a);
    Audio::PostEvent("Run_Start", b);
    EXPECT_THAT(Audio::PlayingLoops(), ElementsAre("steps", "steps"));
    Audio::PostEvent("Run_Stop", a);
    RunFrames(30);
    EXPECT_THAT(Audio::PlayingLoops(), ElementsAre("steps"));
    DestroyImmediate(b);
    RunFrames();
    EXPECT_THAT(Audio::PlayingLoops(), IsEmpty());
}

TEST_F(AudioEvents, MusicAndAmbiencePlayOneAtATimeAndOnlyMusicOutlivesItsObject) {
    Audio::PostEvent("Tune", a);
    Audio::PostEvent("Wind", a);
    Audio::PostEvent("Tune", b);
    EXPECT_THAT(Audio::PlayingLoops(), ElementsAre("calm", "wind"));
    // From here the rule with the condition wins, so the same event changes calm for wild, and
    // Rain takes the place of Wind though another object posted it.
    Audio::SetState("Mood", "Wild");
    Audio::PostEvent("Tune", b);
    Audio::PostEvent("Rain", b);
    EXPECT_THAT(Audio::PlayingLoops(), ElementsAre("wild", "rain"));
    DestroyImmediate(b);
    RunFrames();
    EXPECT_THAT(Audio::PlayingLoops(), ElementsAre("wild"));
}

TEST_F(AudioEvents, WithNoDeviceEverythingGoesOnInSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    Audio::PostEvent("Tune");
    RunFrames(3);
    EXPECT_THAT(Audio::PlayingLoops(), ElementsAre("calm"));
    EXPECT_EQ(Logged("No sound device"), 1);
    EXPECT_EQ(Logged("cannot be loaded"), 0);
}

TEST(EventTable, ReportsEveryMistakeWithItsLine) {
    EventTable table;
    table.Add("sound a\nsound a\non X play a\non X play a\non Y play a gian=2\non Z hum a\non W play b", "bad");
    EXPECT_THAT(table.Problems(), ElementsAre(HasSubstr("bad.sounds:2"), HasSubstr(":4"), HasSubstr("gian=2"),
                                              HasSubstr("hum"), HasSubstr("no sound called b")));
}

TEST(EventTable, ANameMetBeforeStillHearsNewRulesAndTheSwitchesOfTheMoment) {
    EventTable table;
    std::string weather = "sun";
    const auto sound = [&](std::string_view event) {
        // The lookup reads weather through a reference each time it is asked, so a result
        // remembered for a name must not fix the switch's value.
        const auto actions = table.Resolve(event, [&](std::string_view) { return weather; });
        return actions ? actions->front().sound : std::string("none");
    };
    table.Add("sound a\nsound rain_b\nsound sun_b\non X_* play a\non X_* when Weather=rain play rain_b", "one");
    EXPECT_EQ(sound("X_1"), "a");
    weather = "rain";
    EXPECT_EQ(sound("X_1"), "rain_b");
    // A rule without a star outranks X_* even for a name resolved before. With sun it gives sun_b;
    // with snow there is no snow_b, so X_* answers with a.
    table.Add("on X_1 play {Weather}_b", "two");
    EXPECT_EQ(sound("X_1"), "rain_b");
    weather = "sun";
    EXPECT_EQ(sound("X_1"), "sun_b");
    weather = "snow";
    EXPECT_EQ(sound("X_1"), "a");
    EXPECT_EQ(sound(" X_2 "), "a");
    // The exact rule names a sound not declared yet, so Y* answers until the next table declares
    // c.
    table.Add("on Y play c\non Y* play a", "three");
    EXPECT_EQ(sound("Y"), "a");
    table.Add("sound c", "four");
    EXPECT_EQ(sound("Y"), "c");
}

TEST(EventTable, TheShippedTableHasNoMistakes) {
    EXPECT_THAT(EventTable::Load(Paths::Assets() / "sounds").Problems(), IsEmpty());
}

/// Plays the game's own sounds into a file, through the real mixer.
class AudioOutput : public EngineTest {
public:
    void SetUp() override {
        // The disk driver writes the mix to a file, and the short delay between its writes fills
        // it faster than real time. This is done in SetUp because a fatal assertion cannot stand
        // in a constructor.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        ASSERT_TRUE(Audio::OpenDevice());
    }

    /// The highest sample of the next half second, leaving out what had been mixed already.
    int Listen() {
        constexpr std::size_t kBytesUnderWay = 32768;
        // 44100 frames a second of two 16 bit samples, so 176400 bytes a second.
        constexpr std::size_t kHalfSecond = 88200;
        const std::size_t start = std::filesystem::file_size(output) + kBytesUnderWay;
        while (std::filesystem::file_size(output) < start + kHalfSecond) std::this_thread::yield();
        const Bytes bytes = File::ReadBytes(output);
        int peak = 0;
        // Samples are two bytes, the low one first, and the cast restores the sign. Left and right
        // are not told apart.
        for (std::size_t i = start; i < start + kHalfSecond; i += 2) {
            peak = std::max(peak, std::abs(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8)));
        }
        return peak;
    }

    std::filesystem::path output = dataFolder / "output.raw";
};

TEST_F(AudioOutput, MusicIsHeardUnlessSuspendedTurnedDownOrStopped) {
    Audio::PostEvent("MUS_Menu_Start");
    Audio::PostEvent("UI_Click");
    RunSeconds(1);
    EXPECT_GT(Listen(), 2000);

    // Listen runs no frames, so suspending has to silence the mixer by itself; the volumes below
    // are given a frame first.
    Audio::Suspend();
    EXPECT_EQ(Listen(), 0);
    Audio::WakeUp();
    Audio::SetParameter("SFX_volume", 0);
    RunFrames();
    EXPECT_GT(Listen(), 2000);

    Audio::SetParameter("MUS_volume", 0);
    RunFrames();
    EXPECT_EQ(Listen(), 0);

    // Turned up again first, so that the silence that follows comes from stopping.
    Audio::SetParameter("MUS_volume", 100);
    Audio::StopAll();
    RunSeconds(1);
    EXPECT_EQ(Listen(), 0);
    EXPECT_EQ(Logged("cannot be loaded"), 0);
}

/// A loop longer than eight seconds is read from its file as it plays: what the device sends out is every frame of
/// the file in order, and after the last one the first again, with nothing lost or doubled at the seam.
using SoundStream = EngineTest;

TEST_F(SoundStream, ALongLoopPlaysItsFileWholeAndThenFromItsStart) {
    const std::filesystem::path output = dataFolder / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    // Every frame tells its place: the left side counts up from 1, the right side down.
    constexpr std::uint32_t kFrames = 44100 * 17 / 2;
    // Runs from 1 to 30000, so it fits a sample and is never 0, which leaves 0 to mean silence.
    // The file ends on 14850, so the jump back to 1 at the seam shows.
    constexpr auto kLeft = [](std::uint32_t frame) { return static_cast<std::int16_t>(1 + frame % 30000); };
    std::vector<std::uint8_t> wav;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto text = [&](const char* word) { wav.insert(wav.end(), word, word + 4); };
    text("RIFF"), put(4 + 8 + 16 + 8 + 8 + kFrames * 4, 4), text("WAVE");
    text("LIST"), put(4, 4), text("note");  // a chunk that a reader has to step over
    // Plain samples, two channels, 44100 frames a second, the bytes a second, 4 bytes a frame and
    // 16 bits a sample.
    text("fmt "), put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
    text("data"), put(kFrames * 4, 4);
    for (std::uint32_t frame = 0; frame < kFrames; ++frame) {
        put(static_cast<std::uint16_t>(kLeft(frame)), 2);
        put(static_cast<std::uint16_t>(-kLeft(frame)), 2);
    }
    const std::filesystem::path file = dataFolder / "long.wav";
    File::Write(file, std::string(wav.begin(), wav.end()));

    const std::unique_ptr<SoundDevice> device = SoundDevice::Open();
    ASSERT_TRUE(device);
    ASSERT_NE(device->Play(file, 1, true, 1, 0), SoundDevice::kNoChannel);
    const std::size_t wanted = (kFrames + 2 * 44100) * 4;  // and a second for the silence before it started
    while (!std::filesystem::exists(output) || std::filesystem::file_size(output) < wanted) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const Bytes heard = File::ReadBytes(output);
    const auto sample = [&](std::size_t at) { return static_cast<std::int16_t>(heard[at] | heard[at + 1] << 8); };
    // Steps by whole frames, so left and right cannot change places.
    std::size_t start = 0;
    while (start + 4 <= heard.size() && sample(start) == 0) start += 4;
    ASSERT_LT(start + (kFrames + 44100) * 4, heard.size());
    int wrong = 0;
    // Goes one second past the file's end, where the remainder starts the count again from the
    // first frame.
    for (std::uint32_t frame = 0; frame < kFrames + 44100; ++frame) {
        const std::size_t at = start + frame * std::size_t{4};
        const std::int16_t left = kLeft(frame % kFrames);
        if (sample(at) != left || sample(at + 2) != -left) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

/// What the device holds of short sounds follows what was played lately, however many sounds and pitches a long
/// session plays: one is freed after a minute unheard, unless a channel still plays it.
TEST_F(SoundStream, AShortSoundIsFreedAfterAMinuteUnplayedUnlessItStillPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A tenth of a second, as the device plays it.
    constexpr std::uint32_t kFrames = 4410;
    std::string wav;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> (8 * i)));
    };
    wav += "RIFF", put(4 + 8 + 16 + 8 + kFrames * 4, 4), wav += "WAVE";
    wav += "fmt ", put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
    wav += "data", put(kFrames * 4, 4), wav.append(kFrames * 4, '\x10');
    const std::filesystem::path hop = dataFolder / "hop.wav";
    const std::filesystem::path hum = dataFolder / "hum.wav";
    File::Write(hop, wav);
    File::Write(hum, wav);

    const std::unique_ptr<SoundDevice> device = SoundDevice::Open();
    ASSERT_TRUE(device);
    // Each pitch is a copy of its own.
    for (const float pitch : {0.9f, 1.0f, 1.1f}) device->Stop(device->Play(hop, pitch, false, 1, 0));
    // Slower is longer: the copies take about 19600, 17640 and 16036 bytes, some 53276 in all,
    // just above the bound of 52912.
    const std::size_t hopBytes = device->HeldBytes();
    EXPECT_GT(hopBytes, 3 * kFrames * 4 - 8);
    const int humming = device->Play(hum, 1, true, 1, 0);
    ASSERT_NE(humming, SoundDevice::kNoChannel);
    const std::size_t humBytes = device->HeldBytes() - hopBytes;
    EXPECT_EQ(humBytes, kFrames * 4);

    device->Advance(40);
    EXPECT_EQ(device->HeldBytes(), hopBytes + humBytes);
    device->Stop(device->Play(hop, 1.1f, false, 1, 0));
    device->Advance(30);  // the hop's other pitches unplayed for 70 s, its higher one for 30 s; the hum still plays
    const std::size_t higherBytes = device->HeldBytes() - humBytes;
    EXPECT_GT(higherBytes, 0);
    EXPECT_LT(higherBytes, kFrames * 4);

    device->Stop(humming);
    device->Advance(20);
    // The hum is freed 90 s after it was played but only 20 s after it was stopped, so its minute
    // does not start at the stop. The higher hop is at 50 s and stays until the next 30.
    EXPECT_EQ(device->HeldBytes(), higherBytes);
    device->Advance(30);
    EXPECT_EQ(device->HeldBytes(), 0);
    // What was freed plays again.
    EXPECT_NE(device->Play(hop, 0.9f, false, 1, 0), SoundDevice::kNoChannel);
    EXPECT_GT(device->HeldBytes(), kFrames * 4);
}

}  // namespace
}  // namespace tarnwick
