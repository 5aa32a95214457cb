#pragma once

namespace tarnwick {

/// The tablet's screen of the session's players, as the template "Tablet/OnlinePlayersScreen".
void RegisterOnlinePlayersScreen();

}  // namespace tarnwick
