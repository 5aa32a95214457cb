#pragma once

namespace tarnwick {

/// "LobbyManager", of which the hub scene holds an instance, and the "LobbyPlayer" and "GamePlayer" that it spawns.
/// Also "NetworkSurrogate", which a match spawns for its blocks.
void RegisterSessionTemplates();

}  // namespace tarnwick
