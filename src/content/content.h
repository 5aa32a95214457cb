#pragma once

namespace tarnwick {

/// The scene in which the game starts. It leads through "Init" to "MainMenu".
inline constexpr const char* kFirstScene = "Slogan";

/// Makes every template and scene of the game known to the engine. Call it once after Engine::Startup.
void RegisterContent();

}  // namespace tarnwick
