/*
 * Keeps a player's controller in step with the objects that act for the player: the old pairing is
 * undone before the new one is made. Each object setter swaps the stored reference first and goes
 * no further without a controller, so both linking and unlinking need one in place. Reset and
 * LoseController therefore let go of the controller last.
 */
#include "game/net/player.h"

#include "game/core/events/player_events.h"
#include "game/core/game_event_manager.h"
#include "game/input/controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_player.h"

namespace tarnwick {

void Player::SetUseController(Ref<Controller> value) {
    if (controller && character) controller->RemoveReceiver(character.face);
    if (controller && cursor) controller->RemoveReceiver(cursor.face);
    controller = value;
    if (!controller) return;
    GameEventManager::SendEvent(ControllerConnectionEvent(true, this));
    controller->Connect(number);
    // LoseController leaves the character and the cursor stored, so a controller that comes later
    // is joined to them here.
    if (character) controller->AddReceiver(character.face);
    if (cursor) controller->AddReceiver(cursor.face);
}

void Player::SetPlayerCharacter(AnimalRef value) {
    const Ref<PlayerAnimal> previous = std::exchange(character, value).face;
    if (!controller) return;
    // The old animal is released before the new one is bound, so setting the same animal again
    // leaves it bound.
    if (previous) {
        previous->SetLocalPlayer(nullptr);
        controller->RemoveReceiver(previous);
    }
    if (character) {
        character.face->SetLocalPlayer(this);
        controller->AddReceiver(character.face);
    }
}

void Player::SetPlayerCursor(CursorRef value) {
    const Ref<PlayerCursor> previous = std::exchange(cursor, value).face;
    if (!controller) return;
    if (previous) {
        previous->SetLocalNumber(0);
        controller->RemoveReceiver(previous);
    }
    if (cursor) {
        cursor.face->SetLocalNumber(number);
        controller->AddReceiver(cursor.face);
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
    // Unlike the lobby player, a game player is not made a receiver; it gets only the link back.
    if (previous) previous->localPlayer = nullptr;
    if (assocGamePlayer) assocGamePlayer->localPlayer = this;
}

void Player::LoseController() {
    if (!controller) return;
    // Told while the receivers and the animals are still there.
    GameEventManager::SendEvent(ControllerConnectionEvent(false, this));
    // This must come before the next call, which forgets the controller.
    controller->Disconnect();
    SetUseController(nullptr);
}

void Player::Reset(bool full) {
    // These four run while the controller is still held. Once it is gone they would only store
    // null, and the old objects would keep their link to this player.
    SetAssociatedGamePlayer(nullptr);
    SetAssociatedLobbyPlayer(nullptr);
    SetPlayerCharacter(nullptr);
    SetPlayerCursor(nullptr);
    connected = false;
    hotseatPlayer = false;
    if (!full) return;
    if (controller) controller->Reset();
    SetUseController(nullptr);
}

}  // namespace tarnwick
