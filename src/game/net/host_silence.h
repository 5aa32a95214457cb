#pragma once

namespace tarnwick {

class LobbyManager;

// A host that dies says nothing, and the link gives up on it only after a long silence. A client of a room notices
// the silence much sooner, says so, and asks the room service, which knows at once whether the host has ended.

/// On a client of an online room: the host has not been heard for longer than a live one ever is.
bool HostIsSilent(const LobbyManager& lobby);
/// Once a frame. Asks after a silent host's room, and where it has ended, ends it here at once.
void WatchHostSilence(LobbyManager& lobby);

}  // namespace tarnwick
