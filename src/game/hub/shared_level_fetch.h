#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "game/core/level_name.h"
#include "sdk/ugc_sdk.h"

namespace tarnwick {

/// What `FetchSharedLevel` brought: the level when it ended well, and otherwise why not.
struct SharedLevelFetch {
    bool ended = false;
    /// The item as the service describes it now; asked for only when no version was given.
    std::optional<UgcSdk::Item> item;
    std::optional<LevelName> targetLevel;
    std::string xml;  // as the door keeps it; empty unless the level arrived whole and reads as a level
    std::string error;
    /// No answer came, as when the service is down: asking again later may succeed, unlike after a refusal.
    bool unreachable = false;
    /// The file is for a scene that the game does not have, and so is no level to play.
    bool unknownScene = false;

    bool Ok() const { return ended && targetLevel && !xml.empty(); }
};

/// Fetches the level file of a shared level's version; with `versionId` empty, of its latest version, which the
/// service is asked for first. Start it on the component that waits for it.
Routine FetchSharedLevel(std::string code, std::string versionId, std::shared_ptr<SharedLevelFetch> into);

}  // namespace tarnwick
