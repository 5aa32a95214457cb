/*
 * Makes the match controller for the room's game mode when the level starts, on the host alone,
 * and spawns it over the network.
 */
#include "game/match/create_game_control.h"

#include "engine/core/log.h"
#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"
#include "game/match/game_control.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void CreateGameControl::Start() {
    if (!NetHost::IsActive()) return;
    // A missing layout or graph paper is logged and the start goes on; a missing prefab ends it.
    if (!levelLayout) Log::Error("Missing level layout reference");
    if (!graphPaper) Log::Error("Missing graph paper reference");

    const GameMode mode = RoomRules::Instance().gameMode;
    const auto prefab = gameModePrefabs.find(mode);
    if (prefab == gameModePrefabs.end() || !prefab->second) {
        return Log::Error("Missing game controller prefab for game mode: {}", EnumName(mode));
    }
    auto& match = Instantiate<GameControl>(prefab->second);
    // Set before the spawn, so the object already carries its scene's name when it goes out.
    match.associatedScene = Scenes::ActiveName();
    NetHost::Spawn(match.SceneObject());
}

}  // namespace tarnwick
