#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace tarnwick {

/// The sound engine. The game posts events by name, and the table in assets/sounds/ says what each one plays or stops
/// (docs/sound.md). Until a device is open everything below works the same, in silence. Main thread only.
namespace Audio {

/// Loops belong to the object that they were posted on, and end with it. Any name is safe, a peer's too.
void PostEvent(std::string_view event, Ref<GameObject> on = {});

/// A switch holds for one object and a state for all; rules of the table can depend on either.
void SetSwitch(std::string_view group, std::string_view value, Ref<GameObject> on);
void SetState(std::string_view group, std::string_view value);

/// Parameters run from 0 to 100 where they steer loudness; the table names the two that are the player's volumes.
void SetParameter(std::string_view name, float value, Ref<GameObject> on = {});

/// Sounds that the table calls spatial are heard from this object's place.
void SetListener(Ref<GameObject> listener);

void StopAll();
void StopAll(Ref<GameObject> on);

/// Holds every sound where it is. One-off sounds posted meanwhile are dropped.
void Suspend();
void WakeUp();

/// Opens the system's sound device. Without one it logs a line and returns false.
bool OpenDevice();

/// Called by the engine once a frame.
void Update(float realSeconds);

/// Takes the table from other folders than the game's own. For tests.
void LoadTable(const std::filesystem::path& recipes, const std::filesystem::path& builtSounds);

/// Closes the device and forgets everything.
void Shutdown();

// What happened, for tests and the driver.

/// The most recent events, oldest first.
std::vector<std::string> PostedEvents();
int TimesPosted(std::string_view event);

/// The events posted so far for which the table has no rule.
std::vector<std::string> EventsWithoutSound();

/// The recipe names of the loops, ambience and music that are playing and not fading out.
std::vector<std::string> PlayingLoops();

std::string GetState(std::string_view group);
std::string GetSwitch(std::string_view group, Ref<GameObject> on);
float GetParameter(std::string_view name, float fallback = 0);

}  // namespace Audio
}  // namespace tarnwick
