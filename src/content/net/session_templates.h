#pragma once

namespace tarnwick {

/// "LobbyManager", of which the hub scene holds an instance, and the "LobbyPlayer" and "GamePlayer" that it spawns.
void RegisterSessionTemplates();

}  // namespace tarnwick
