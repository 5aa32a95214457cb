/*
 * Keeps a list of voices and steers them on the sound device, all through one shared mixer. A
 * posted event is resolved by the table into actions, which add voices, fade them out or switch
 * the muffling. The update, once a frame, then moves fades, follows owners, retries loops that
 * have no channel and drops voices that have ended. Stopping therefore only sets a fade, and the
 * voice goes in a later update. Without a device loops are still tracked, so the bookkeeping goes
 * on in silence.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "engine/audio/event_table.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace tarnwick::Audio {
namespace {

using Kind = SoundAction::Kind;

// Bounds both the log of posted events and the set of names without sound.
constexpr std::size_t kEventsKept = 1024;
constexpr int kMostCopiesHeard = 4;
constexpr float kRetriggerGap = 0.03f;  // seconds; copies closer together only add up to one loud sound
constexpr float kMuffleTime = 0.5f;
constexpr float kOrphanFade = 0.2f;
constexpr float kHearingRange = 25;  // units from the listener at which a spatial sound begins to pale

/// A sound that is playing, or a loop that would be if it had a channel.
struct Voice {
    SoundAction action;
    Ref<GameObject> owner;
    // Set for loops and ambience posted on an object; music and one-off sounds play on when theirs
    // is gone.
    bool endsWithOwner = false;
    // The owner's last known place, kept so that a sound can fade out where its owner was.
    Vec2 place{};
    float fade = 1;
    // Above zero while fading in; below zero means that the voice is stopping, and nothing turns
    // that back.
    float fadeSpeed = 0;  // per second
    // Seconds since it last got a channel, compared with the retrigger gap.
    float age = 0;
    int channel = SoundDevice::kNoChannel;

    bool IsLoop() const { return action.kind != Kind::Play; }
    bool IsHeard() const { return channel != SoundDevice::kNoChannel; }
    bool IsStopping() const { return fadeSpeed < 0; }
    // Keeps the steeper of two fades: at -5 per second, a request for 2 seconds (-0.5) changes
    // nothing. The speed is for the whole range, so a voice at half its fade is gone in half the
    // time.
    void FadeOut(float seconds) { fadeSpeed = std::min(fadeSpeed, -1 / std::max(seconds, 0.001f)); }
};

/// Named values, each for one object or for all; an object's own value comes first.
template <class Value>
class Scoped {
public:
    // Searches with the view first, so that a string is only built for a name that is new.
    void Set(std::string_view name, const Ref<GameObject>& on, Value value) {
        const Probe probe{name, on.GetHandle()};
        if (const auto found = values.find(probe); found != values.end()) {
            found->second = std::move(value);
        } else {
            values.emplace(Key{std::string(name), probe.on}, std::move(value));
        }
    }

    // Tries the object's own value, then the one for all, which is stored under the default
    // handle, and then the fallback.
    Value Get(std::string_view name, const Ref<GameObject>& on, Value fallback = {}) const {
        auto found = values.find(Probe{name, on.GetHandle()});
        if (found == values.end()) found = values.find(Probe{name, Handle{}});
        return found == values.end() ? fallback : found->second;
    }

    void ForgetDestroyed() {
        // The default handle stands for all objects and must stay, though it belongs to no living
        // one.
        std::erase_if(values, [](auto& entry) { return entry.first.on != Handle{} && !entry.first.on.IsAlive(); });
    }

private:
    // Looked up by a name that is only viewed: sounds ask for their levels on every frame.
    struct Key {
        std::string name;
        Handle on;
    };
    struct Probe {
        std::string_view name;
        Handle on;
    };
    // Orders by name, then by handle. Being transparent, it compares a Key with a Probe directly,
    // without making a string.
    struct Before {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const int names = std::string_view(a.name).compare(std::string_view(b.name));
            return names != 0 ? names < 0 : a.on < b.on;
        }
    };

    std::map<Key, Value, Before> values;
};

struct Mixer {
    std::optional<EventTable> table;
    std::filesystem::path builtSounds;
    std::unique_ptr<SoundDevice> device;
    // Voices with a channel, and loops that are waiting for one.
    std::vector<Voice> voices;
    Scoped<std::string> groups;
    Scoped<float> parameters;
    Ref<GameObject> listener;
    bool suspended = false;
    bool muffled = false;
    // Glides between 0 and 1 towards what `muffled` asks for.
    float muffle = 0;
    std::minstd_rand random;  // its own, so that sound never shifts the game's random numbers
    std::deque<std::string> posted;
    std::set<std::string> withoutSound;
} mixer;

// Loads the game's own table on first use, unless LoadTable has been called before.
const EventTable& Table() {
    if (!mixer.table) LoadTable(Paths::Assets() / "sounds", Paths::BuiltAssets() / "sounds");
    return *mixer.table;
}

// Turns 0 to 100 into 0 to 1; a parameter that was never set counts as 100, so it leaves the sound
// at full loudness.
float Level(std::string_view parameter, const Ref<GameObject>& on = {}) {
    return std::clamp(mixer.parameters.Get(parameter, on, 100) / 100, 0.0f, 1.0f);
}

// Zero, and so central and at full loudness, for sounds that are not spatial, were posted on no
// object or have no listener.
Vec2 OffsetFromListener(const Voice& voice) {
    const bool placed = voice.action.spatial && mixer.listener && voice.owner.GetHandle() != Handle{};
    return placed ? voice.place - mixer.listener->Position2D() : Vec2{};
}

float Gain(const Voice& voice) {
    const bool music = voice.action.kind == Kind::Music;
    const float volume = Level(music ? Table().musicVolumeParameter : Table().effectsVolumeParameter);
    const Vec2 offset = OffsetFromListener(voice);
    // Stays 1 up to 25 units and then falls with distance: at 50 units it is 25 / 50 = 0.5.
    const float nearness = kHearingRange / std::max(kHearingRange, std::hypot(offset.x, offset.y));
    return voice.action.gain * voice.fade * volume * nearness * Level(voice.action.level, voice.owner);
}

// Reaches 0.6 at 25 units to the side and goes no further, so a sound never leaves one ear
// entirely.
float Pan(const Voice& voice) { return 0.6f * std::clamp(OffsetFromListener(voice).x / kHearingRange, -1.0f, 1.0f); }

// Asked only for a voice without a channel, which is why the voice never counts itself among the
// copies.
bool IsCrowdedOut(const Voice& voice) {
    int copies = 0;
    for (const Voice& other : mixer.voices) {
        if (!other.IsHeard() || other.action.sound != voice.action.sound) continue;
        // Compares the pitch the table gives, before any stray, so copies written with different
        // pitches may start together.
        if (other.age < kRetriggerGap && other.action.pitch == voice.action.pitch) return true;
        ++copies;
    }
    return copies >= kMostCopiesHeard;
}

/// A one-off sound that has ended leaves its channel free before its voice is swept up.
void ForgetEarlierUserOf(int channel) {
    for (Voice& voice : mixer.voices) {
        if (voice.channel == channel) voice.channel = SoundDevice::kNoChannel;
    }
}

// May leave the voice without a channel. Start then drops a one-off sound, while Advance tries
// again with a loop on each update.
void TryToSound(Voice& voice) {
    if (!mixer.device || mixer.suspended || IsCrowdedOut(voice)) return;
    // Five pitches are variety enough, and each is resampled only once.
    const float stray = static_cast<float>(mixer.random() % 5) / 2 - 1;
    // The stray is one of -1, -0.5, 0, 0.5 and 1, so a pitch of 1 with a vary of 0.1 gives 0.9,
    // 0.95, 1, 1.05 or 1.1.
    const float pitch = voice.action.pitch * (1 + voice.action.vary * stray);
    const auto file = mixer.builtSounds / Table().FileOf(voice.action.sound);
    const int channel = mixer.device->Play(file, pitch, voice.IsLoop(), Gain(voice), Pan(voice));
    // Must come before the channel is handed over: otherwise two voices would hold it, and the
    // older one would go on adjusting or stopping the newer sound.
    ForgetEarlierUserOf(channel);
    voice.channel = channel;
    voice.age = 0;
}

/// Music and ambience each play one at a time; a loop plays once on each object. True when it is playing already.
bool MakeWayFor(const Voice& next) {
    const bool solo = next.action.kind != Kind::Loop;
    bool playing = false;
    for (Voice& voice : mixer.voices) {
        // A voice that is fading out cannot be taken over, so posting its sound again starts a new
        // voice beside it.
        if (voice.action.kind != next.action.kind || voice.IsStopping()) continue;
        if (voice.action.sound == next.action.sound && (solo || voice.owner == next.owner)) {
            // The running voice takes the new owner and settings and plays on; its gain follows at
            // the next update, without a restart.
            voice.owner = next.owner;
            voice.endsWithOwner = next.endsWithOwner;
            voice.action = next.action;
            playing = true;
        } else if (solo) {
            // The old sound leaves over the fade time of the new one, which makes a cross-fade.
            voice.FadeOut(next.action.fade);
        }
    }
    return playing;
}

void Start(const SoundAction& action, const Ref<GameObject>& on) {
    Voice voice{action, on};
    voice.endsWithOwner = on.GetHandle() != Handle{} && (action.kind == Kind::Loop || action.kind == Kind::Ambience);
    if (on) voice.place = on->Position2D();
    if (action.fade > 0) {
        // With a fade of 0.6 seconds the voice begins silent and rises by about 1.67 per second.
        voice.fade = 0;
        voice.fadeSpeed = 1 / action.fade;
    }
    if (voice.IsLoop() && MakeWayFor(voice)) return;
    TryToSound(voice);
    // A loop is kept even when unheard, so that it can sound once there is a device or a channel;
    // a one-off sound would come too late.
    if (voice.IsLoop() || voice.IsHeard()) mixer.voices.push_back(std::move(voice));
}

// The sound may be a pattern with stars. Only the answer of Matches counts here, not what the
// stars captured.
void Stop(const SoundAction& action, const Ref<GameObject>& on) {
    std::vector<std::string> captures;
    for (Voice& voice : mixer.voices) {
        const bool reached = action.everywhere || voice.owner == on;
        if (reached && EventTable::Matches(action.sound, voice.action.sound, captures)) voice.FadeOut(action.fade);
    }
}

void Perform(const SoundAction& action, const Ref<GameObject>& on) {
    switch (action.kind) {
        case Kind::Play:
        case Kind::Loop:
        case Kind::Ambience:
        case Kind::Music: Start(action, on); break;
        case Kind::Stop: Stop(action, on); break;
        case Kind::Muffle: mixer.muffled = true; break;
        case Kind::Unmuffle: mixer.muffled = false; break;
        case Kind::Nothing: break;
    }
}

/// False once the voice has ended.
bool Advance(Voice& voice, float seconds) {
    // Once the owner is gone the place is no longer refreshed and the last one holds.
    if (voice.owner) {
        voice.place = voice.owner->Position2D();
    } else if (voice.endsWithOwner) {
        // Runs on every update after the owner is gone, which is harmless because FadeOut never
        // makes a fade slower.
        voice.FadeOut(std::max(kOrphanFade, voice.action.fade));
    }
    voice.age += seconds;
    voice.fade = std::clamp(voice.fade + voice.fadeSpeed * seconds, 0.0f, 1.0f);

    // While suspended a stopping voice is cut at once instead of fading.
    if (voice.IsStopping() && (voice.fade == 0 || mixer.suspended)) {
        // A heard voice implies a device, since channels come only from the device's Play.
        if (voice.IsHeard()) mixer.device->Stop(voice.channel);
        if (mixer.device) mixer.device->ReleaseIdleMusic();
        return false;
    }
    // Gives a loop its chance after a device was opened, the engine woke up or other copies ended.
    if (!voice.IsHeard() && voice.IsLoop()) TryToSound(voice);
    // A one-off sound gets here when its channel was given to another voice, and it is then over.
    if (!voice.IsHeard()) return voice.IsLoop();

    // Done on every update because the owner, the listener, the fade and the player's volumes can
    // all have changed.
    mixer.device->Adjust(voice.channel, Gain(voice), Pan(voice));
    if (voice.action.kind == Kind::Music) mixer.device->SetMuffle(voice.channel, mixer.muffle);
    return mixer.device->IsPlaying(voice.channel);
}

void SetSuspended(bool suspended) {
    mixer.suspended = suspended;
    if (mixer.device) mixer.device->SetPaused(suspended);
}

}  // namespace

void PostEvent(std::string_view event, Ref<GameObject> on) {
    if (event.empty()) return;
    // Logged before the table is asked, so events without a rule are counted too.
    mixer.posted.emplace_back(event);
    if (mixer.posted.size() > kEventsKept) mixer.posted.pop_front();

    // An event whose rule says to do nothing still resolves, and so is not listed as lacking
    // sound.
    if (const auto actions = Table().Resolve(event, [&](std::string_view group) { return GetSwitch(group, on); })) {
        for (const SoundAction& action : *actions) Perform(action, on);
    } else if (mixer.withoutSound.size() < kEventsKept) {
        mixer.withoutSound.emplace(event);
    }
}

void SetSwitch(std::string_view group, std::string_view value, Ref<GameObject> on) {
    mixer.groups.Set(group, on, std::string(value));
}

void SetState(std::string_view group, std::string_view value) { SetSwitch(group, value, {}); }

void SetParameter(std::string_view name, float value, Ref<GameObject> on) {
    // A NaN would pass through the clamp in Level and end up in the gain.
    if (std::isfinite(value)) mixer.parameters.Set(name, on, value);
}

void SetListener(Ref<GameObject> listener) { mixer.listener = listener; }

void StopAll() {
    // Only sets the fades; the voices leave the list in later updates.
    for (Voice& voice : mixer.voices) voice.FadeOut(kOrphanFade);
    mixer.muffled = false;
}

void StopAll(Ref<GameObject> on) {
    for (Voice& voice : mixer.voices) {
        if (voice.owner == on) voice.FadeOut(kOrphanFade);
    }
}

void Suspend() { SetSuspended(true); }
void WakeUp() { SetSuspended(false); }

bool OpenDevice() {
    if (!mixer.device) mixer.device = SoundDevice::Open();
    return mixer.device != nullptr;
}

void Update(float realSeconds) {
    // The whole way takes 0.5 seconds, so a frame of 0.1 seconds moves it by 0.2.
    mixer.muffle = std::clamp(mixer.muffle + (mixer.muffled ? 1 : -1) * realSeconds / kMuffleTime, 0.0f, 1.0f);
    if (mixer.device) mixer.device->Advance(realSeconds);
    for (auto voice = mixer.voices.begin(); voice != mixer.voices.end();) {
        // Advance may clear the channels of other voices but never adds or removes one, so the
        // iterator stays valid.
        voice = Advance(*voice, realSeconds) ? voice + 1 : mixer.voices.erase(voice);
    }
    // Drops values set on objects that are gone, which would otherwise pile up.
    mixer.groups.ForgetDestroyed();
    mixer.parameters.ForgetDestroyed();
}

void LoadTable(const std::filesystem::path& recipes, const std::filesystem::path& builtSounds) {
    // Replaces the whole table. Voices hold copies of their actions and so outlive the old one.
    mixer.table = EventTable::Load(recipes);
    mixer.builtSounds = builtSounds;
    for (const std::string& problem : mixer.table->Problems()) Log::Error(problem);
}

// Assigning a fresh mixer destroys the device together with the voices and the table; the next use
// of the table loads it again.
void Shutdown() { mixer = {}; }

std::vector<std::string> PostedEvents() { return {mixer.posted.begin(), mixer.posted.end()}; }

int TimesPosted(std::string_view event) {
    return static_cast<int>(std::count(mixer.posted.begin(), mixer.posted.end(), event));
}

std::vector<std::string> EventsWithoutSound() { return {mixer.withoutSound.begin(), mixer.withoutSound.end()}; }

std::vector<std::string> PlayingLoops() {
    std::vector<std::string> names;
    for (const Voice& voice : mixer.voices) {
        // Counts loops that have no channel as well, so the answer does not depend on a device
        // being open.
        if (voice.IsLoop() && !voice.IsStopping()) names.push_back(voice.action.sound);
    }
    return names;
}

std::string GetState(std::string_view group) { return GetSwitch(group, {}); }
std::string GetSwitch(std::string_view group, Ref<GameObject> on) { return mixer.groups.Get(group, on); }
float GetParameter(std::string_view name, float fallback) { return mixer.parameters.Get(name, {}, fallback); }

}  // namespace tarnwick::Audio
