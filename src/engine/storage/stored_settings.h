#pragma once

#include <string>
#include <string_view>

/// Small values that the game keeps between runs, in the data folder. They are read on first use, and reach the disk
/// with Save and when the engine shuts down. A value of another type reads as absent. Main thread only.
namespace tarnwick::StoredSettings {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Writes pending changes. A failure is logged, and the changes stay pending.
void Save();

/// Forgets what is held in memory, so that the next use reads the file again.
void Unload();

}  // namespace tarnwick::StoredSettings
