#pragma once

namespace tarnwick {

class LobbyManager;

/// For as long as `lobby` lives: the host passes on the game messages that their sender may send, and every client
/// publishes what arrives as a NetworkMessageReceivedEvent.
void RegisterNetMessageHandlers(LobbyManager& lobby);

}  // namespace tarnwick
