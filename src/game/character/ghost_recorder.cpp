/*
 * Samples the tracked character at each update and keeps only the moments that matter.
 * previousValues holds the last known value of each watched event; a start fills it, its keys
 * decide what Update compares, and a point carries just the events that differ from it. A
 * character has to be set before a start succeeds. Times count in real seconds from timeOffset,
 * and all points enter the recording through Store.
 */
#include "game/character/ghost_recorder.h"

#include "game/character/character.h"
#include "game/character/name_tag.h"
#include "game/character/timekeeper.h"

namespace tarnwick {
namespace {

using GhostEvent = GhostData::GhostEvent;
using GhostPoint = GhostData::GhostDataPoint;

/// What a replay assumes until it is told otherwise.
const std::pair<GhostEvent, GhostData::Value> kStartingValues[] = {
    {GhostEvent::AnimState, static_cast<int>(AnimState::IDLE)},
    {GhostEvent::Coin, 0},
    {GhostEvent::Flipped, 1},
    {GhostEvent::Jetpack, false},
    {GhostEvent::SecondaryAnim, static_cast<int>(SecondaryAnimState::NONE)},
    {GhostEvent::Stopwatch, false},
    {GhostEvent::Zombie, false}};

// Each event must yield the same variant type as in kStartingValues. Variants that hold different
// types are never equal, so a mismatch would count as a change even if nothing had happened.
GhostData::Value CurrentValue(const Character& character, GhostEvent event) {
    switch (event) {
        case GhostEvent::AnimState: return static_cast<int>(character.currentAnim.Get());
        case GhostEvent::SecondaryAnim: return static_cast<int>(character.secondaryAnim.Get());
        case GhostEvent::Flipped: return character.flipSpriteX.Get();
        case GhostEvent::Zombie: return character.isZombie;
        case GhostEvent::Jetpack: return character.jetpacking;
        case GhostEvent::Coin: return character.coinsCollected;
        case GhostEvent::Stopwatch: return Timekeeper::Slowing();
        default: return false;
    }
}

void LogKeyframe(GhostEvent event, const GhostData::Value& from, const GhostData::Value& to) {
    // Both sides hold an int for coins and a bool for the stopwatch; get would throw on another
    // type. Other events are recorded without a log line.
    if (event == GhostEvent::Coin) {
        Log::Info("GHOST: Added coin keyframe: {}->{}", std::get<int>(from), std::get<int>(to));
    } else if (event == GhostEvent::Stopwatch) {
        Log::Info("GHOST: Added stopwatch keyframe: {}->{}", std::get<bool>(from), std::get<bool>(to));
    }
}

}  // namespace

void GhostRecorder::TrackCharacter(Character& character) {
    ghostData.Reset();
    trackedChar = character;
}

void GhostRecorder::StartTracking(Character& character) {
    // While a recording runs, it keeps its character and its points. Switching here would empty it
    // before the call below could refuse.
    if (!tracking) TrackCharacter(character);
    StartTracking();
}

void GhostRecorder::StartTracking() {
    Log::Info("Resetting tracking");
    if (!trackedChar) {
        Log::Error("Ghost recorder cannot start tracking. No character to track");
        return;
    }
    // Tests and sets the flag in one go. It comes after the check for a character, so that a
    // failed start does not leave the recorder marked as tracking.
    if (std::exchange(tracking, true)) {
        Log::Warning("Ghost recorder is already tracking.");
        return;
    }
    paused = false;
    timeOffset = Time::PreciseReal();
    ghostData.Reset();
    GhostPoint first = GhostPoint::At(0, trackedChar->SceneObject().Position());
    // The first point states the assumed values, not the real ones. A character that is a zombie
    // already gets Zombie as a change at the first update, because it differs from the false noted
    // here.
    for (const auto& [event, value] : kStartingValues) first.AddData(event, value);
    // Copied before the point is moved away in the next line.
    previousValues = first.eventVals;
    Store(std::move(first));
    UpdateCharacter();
}

// Works whether or not tracking is on, and does not alter that. Without a character the recording
// is left empty; with one, the first point takes the three values as they are now.
void GhostRecorder::Reset() {
    ghostData.Reset();
    timeOffset = pauseTime = Time::PreciseReal();
    if (!trackedChar) return;
    GhostPoint first = GhostPoint::At(0, trackedChar->SceneObject().Position());
    for (const GhostEvent event : {GhostEvent::AnimState, GhostEvent::SecondaryAnim, GhostEvent::Flipped}) {
        first.AddData(event, CurrentValue(*trackedChar, event));
    }
    Store(std::move(first));
}

void GhostRecorder::UpdateCharacter() {
    if (!trackedChar) return;
    ghostData.SetCharacterInfo(trackedChar->animalType, trackedChar->GetOutfitsAsArray(),
                               trackedChar->nameTag->Currentname());
}

void GhostRecorder::Update() {
    if (!tracking || paused || !trackedChar) return;
    // Subtracted as doubles and only then narrowed, so that a large clock value does not cost the
    // float its fine steps.
    const auto time = static_cast<float>(Time::PreciseReal() - timeOffset);
    GhostPoint point = GhostPoint::At(time, trackedChar->SceneObject().Position());
    // Measured from the last stored point, not from the last update, so slow movement adds up: at
    // the default of 1, steps of 0.4 in one direction are stored at the third, after 1.2.
    bool worthStoring = Distance(point.position, ghostData.LastDataPoint().position) > maxGhostDistance;
    for (auto& [event, previous] : previousValues) {
        const GhostData::Value value = CurrentValue(*trackedChar, event);
        if (value == previous) continue;
        LogKeyframe(event, previous, value);
        point.AddData(event, value);
        // Writes through the reference into previousValues, so the same change is not recorded
        // again at the next update.
        previous = value;
        worthStoring = true;
    }
    if (worthStoring) Store(std::move(point));
}

void GhostRecorder::Store(GhostPoint point) {
    point.interpolated = true;  // the stored form has it so for every recorded point
    ghostData.AddGhostData(std::move(point));
}

}  // namespace tarnwick
