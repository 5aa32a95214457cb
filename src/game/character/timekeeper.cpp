/*
 * Keeps one entry for each object that asks for slow motion, and lets a single routine, run on the
 * GameState, set the time scale from them. Adding a source starts that routine or joins the one
 * under way; removing, pausing and unpausing only edit the entries, which the routine reads on
 * later frames. Once no entry is left it ramps back to the game speed.
 */
#include "game/character/timekeeper.h"

#include <algorithm>
#include <map>

#include "engine/audio/audio.h"
#include "engine/core/resets.h"
#include "engine/scene/scenes.h"
#include "game/core/game_state.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

namespace {

struct TimeSource {
    float scale = 1;
    float slowDuration = 0;
    float startTime = 0;
    bool paused = false;

    // A paused source never times out, nor does one with a negative duration.
    bool HasTimedOut() const { return !paused && slowDuration >= 0 && Time::Real() >= startTime + slowDuration; }
};

constexpr const char* kStopSound = "SFX_Pieces_Stop_Watch_Stop";

std::map<Ref<GameObject>, TimeSource> timeSources;
/// Runs from the ramp in to the end of the ramp out.
RoutineHandle slowDown;
/// As that, but without the ramp out.
bool slowing = false;
const bool forgetsTimeSources = Resets::Add(Resets::Engine, [] {
    timeSources.clear();
    slowing = false;
});

float GameSpeed() { return Modifiers::Instance().GameSpeed(); }

void PostOnGameState(const char* sound) { Audio::PostEvent(sound, GameState::Instance().SceneObject()); }

// Starts from the game speed, so a source can slow the game but not speed it up, and with no
// sources the result is the game speed.
float MinimumScale() {
    float minimum = GameSpeed();
    for (const auto& [object, source] : timeSources) {
        if (!source.paused) minimum = std::min(minimum, source.scale);
    }
    return minimum;
}

void TimeOutSources() {
    std::erase_if(timeSources, [](const auto& entry) { return !entry.first || entry.second.HasTimedOut(); });
}

// Waits at least one frame, then on until nothing is paused, so neither the ramp nor the hold
// moves on during a pause.
Routine NextUnpausedFrame() {
    do {
        co_await NextFrame();
    } while (Timekeeper::AnySourcePaused());
}

Routine SlowDown(float rampTime, Curve ramp) {
    float progress = 0;
    // With a game speed of 1, a low of 0.2 and a curve value of 0.5, the scale is 0.2 + 0.8 * 0.5
    // = 0.6. A ramp time of 0 never gets here to be divided by, as both ramp loops are then
    // skipped.
    const auto blendFrom = [&](float low) {
        Time::SetScale(LerpUnclamped(low, GameSpeed(), ramp.Evaluate(progress / rampTime)));
    };

    slowing = true;
    PostOnGameState("SFX_Pieces_Stop_Watch_Start");
    while (!timeSources.empty() && progress < rampTime) {
        progress += Time::UnscaledDelta();
        blendFrom(MinimumScale());
        TimeOutSources();
        co_await NextUnpausedFrame();
    }

    // If the sources ended during the ramp in, `progress` stays where it was: a ramp of 1 second
    // left at 0.4 takes 0.4 seconds back.
    if (!timeSources.empty()) {
        progress = rampTime;
        Time::SetScale(MinimumScale());
    }
    while (!timeSources.empty()) {
        // A slower source that joins takes over at the pace of a ramp. The scale never rises here.
        const float step = rampTime > 0 ? GameSpeed() * Time::UnscaledDelta() / rampTime : INFINITY;
        // The max stops the step at the minimum: from 0.5 with a step of 0.4 and a minimum of 0.2,
        // the scale becomes 0.2, not 0.1.
        if (Time::Scale() > MinimumScale()) Time::SetScale(std::max(MinimumScale(), Time::Scale() - step));
        TimeOutSources();
        co_await NextUnpausedFrame();
    }

    slowing = false;
    PostOnGameState(kStopSound);
    // Saved because the loop below overwrites the scale, and each blend must start from the same
    // low.
    const float heldScale = Time::Scale();
    while (progress > 0) {
        progress -= Time::UnscaledDelta();
        blendFrom(heldScale);
        co_await NextFrame();
    }
    Time::SetScale(GameSpeed());
}

void EndSlowDown() {
    // Tested before the state is cleared. A ramp out has already played the sound, and then both
    // tests are false.
    if (slowing || !timeSources.empty()) PostOnGameState(kStopSound);
    slowDown.Stop();
    timeSources.clear();
    slowing = false;
    Time::SetScale(GameSpeed());
}

void ListenForSceneChanges() {
    static Ref<GameState> listener;
    if (listener) return;
    listener = GameState::Instance();
    Scenes::activeSceneChanged.Connect(*listener, [](const std::string&, const std::string&) { EndSlowDown(); });
}

}  // namespace

void Timekeeper::AddSlowMoSource(GameObject& source, float scale, float duration, float rampTime, Curve slowRamp) {
    ListenForSceneChanges();
    // Adding a source again replaces its entry, which restarts its clock and unpauses it.
    timeSources[source] = {scale, duration, Time::Real()};
    // The running routine picks up the new entry by itself; this call's ramp time and curve are
    // then unused. A ramp out does not count as slowing, so it is stopped below and a new ramp
    // starts.
    if (slowing && slowDown.IsRunning()) return;

    slowDown.Stop();
    slowDown = GameState::Instance().StartRoutine(SlowDown(rampTime, std::move(slowRamp)));
}

void Timekeeper::RemoveSlowMoSource(Ref<GameObject> source) { timeSources.erase(source); }

void Timekeeper::PauseSlowMoSource(Ref<GameObject> source) {
    if (!HasSource(source) || timeSources[source].paused) return;

    TimeSource& entry = timeSources[source];
    // Keeps only the time left: 5 seconds paused after 2 become 3, counted anew from the unpause.
    // Without the max an overdue source would turn negative, which means endless.
    if (entry.slowDuration >= 0)
        entry.slowDuration = std::max(0.0f, entry.slowDuration - (Time::Real() - entry.startTime));
    entry.paused = true;
}

void Timekeeper::UnpauseSlowMoSource(Ref<GameObject> source) {
    if (!HasSource(source) || !timeSources[source].paused) return;

    TimeSource& entry = timeSources[source];
    entry.startTime = Time::Real();
    entry.paused = false;
}

bool Timekeeper::HasSource(Ref<GameObject> source) { return timeSources.contains(source); }

bool Timekeeper::AnySourcePaused() {
    // A source that was destroyed while paused can never be unpaused.
    return std::any_of(timeSources.begin(), timeSources.end(),
                       [](const auto& entry) { return entry.first && entry.second.paused; });
}

bool Timekeeper::Slowing() { return slowDown.IsRunning(); }

}  // namespace tarnwick
