#include "game/net/player.h"

#include "game/character/character.h"
#include "game/core/events/player_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/cursor.h"
#include "game/input/controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_player.h"

namespace tarnwick {

void Player::SetUseController(Ref<Controller> value) {
    if (controller && character) controller->RemoveReceiver(character);
    if (controller && cursor) controller->RemoveReceiver(cursor);
    controller = value;
    if (!controller) return;
    GameEventManager::SendEvent(ControllerConnectionEvent(true, this));
    controller->Connect(Number);
    if (character) controller->AddReceiver(character);
    if (cursor) controller->AddReceiver(cursor);
}

void Player::SetPlayerCharacter(Ref<Character> value) {
    const auto previous = std::exchange(character, value);
    if (!controller) return;
    if (previous) {
        previous->PlayerNumber = 0;
        controller->RemoveReceiver(previous);
        previous->localPlayer = nullptr;
    }
    if (character) {
        character->PlayerNumber = Number;
        controller->AddReceiver(character);
        character->localPlayer = this;
    }
}

void Player::SetPlayerCursor(Ref<Cursor> value) {
    const auto previous = std::exchange(cursor, value);
    if (!controller) return;
    if (previous) {
        previous->localNumber = 0;
        controller->RemoveReceiver(previous);
    }
    if (cursor) {
        cursor->localNumber = Number;
        controller->AddReceiver(cursor);
    }
}

void Player::SetAssociatedLobbyPlayer(Ref<LobbyPlayer> value) {
    const auto previous = std::exchange(assocLobbyPlayer, value);
    if (!controller) return;
    if (previous) {
        previous->localPlayer = nullptr;
        controller->RemoveReceiver(previous);
    }
    if (assocLobbyPlayer) {
        assocLobbyPlayer->localPlayer = this;
        controller->AddReceiver(assocLobbyPlayer);
    }
}

void Player::SetAssociatedGamePlayer(Ref<GamePlayer> value) {
    const auto previous = std::exchange(assocGamePlayer, value);
    if (!controller) return;
    if (previous) previous->localPlayer = nullptr;
    if (assocGamePlayer) assocGamePlayer->localPlayer = this;
}

void Player::LoseController() {
    if (!controller) return;
    // Told while the receivers and the animals are still there.
    GameEventManager::SendEvent(ControllerConnectionEvent(false, this));
    controller->Disconnect();
    SetUseController(nullptr);
}

void Player::Reset(bool full) {
    SetAssociatedGamePlayer(nullptr);
    SetAssociatedLobbyPlayer(nullptr);
    SetPlayerCharacter(nullptr);
    SetPlayerCursor(nullptr);
    Connected = false;
    hotseatPlayer = false;
    if (!full) return;
    if (controller) controller->Reset();
    SetUseController(nullptr);
}

}  // namespace tarnwick
