/*
 * Keeps the one SoundSettings, made on first use; the engine reset destroys it, so a reference
 * from Instance must not outlive that.
 */
#include "game/core/sound_settings.h"

#include <memory>

#include "engine/core/resets.h"

namespace tarnwick {
namespace {

std::unique_ptr<SoundSettings> soundSettings;
const bool forgetsSoundSettings = Resets::Add(Resets::Engine, [] { soundSettings.reset(); });

}  // namespace

SoundSettings& SoundSettings::Instance() {
    if (!soundSettings) soundSettings = std::make_unique<SoundSettings>();
    return *soundSettings;
}

}  // namespace tarnwick
