#include "game/hub/lobby_kind_term.h"

#include "engine/ui/localize.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

void LobbyKindTerm::Update() {
    // The hub is built before the session says what it is, and a room can be left for a local game.
    const bool online = LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame;
    const std::string& term = online ? onlineTerm : localTerm;
    if (localize && localize->Term() != term) localize->SetTerm(term);
}

}  // namespace tarnwick
