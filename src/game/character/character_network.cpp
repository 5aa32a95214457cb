/*
 * Ties a character to its player and controller, and sends the host's decisions on by rpc.
 * OnFindLocalPlayer and OnGetLocalController act only with authority; the player that the first
 * stores is preferred by the second to a lookup by number. In both, number 0 means no player.
 */
#include "game/character/character.h"
#include "game/core/events/character_events.h"
#include "game/input/controller.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"

namespace tarnwick {

void Character::SetLocalPlayer(Ref<Player> player) {
    playerNumber = player ? player->number : 0;
    localPlayer = player;
}

void Character::AddToFrame(ZoomCamera& camera) { camera.AddTarget(*this); }

void Character::RemoveFromFrame(ZoomCamera& camera) { camera.RemoveTarget(*this); }

void Character::HostSetSuccess(bool value) {
    success = value;
    // Taking a success back changes the flag alone and sends no event.
    if (!value) return;
    // A cause that is already recorded is kept.
    if (lastDeath.empty()) lastDeath = "Won";
    rpcSendPlayerSuccessEvent();
}

void Character::OnSucceeded() { GameEventManager::SendEvent(PlayerSucceedEvent(this)); }

void Character::HostSetPicked(bool value) {
    picked = value;
    rpcSetRaycastsEnabled(value);
}

void Character::HostSetLocalPlayerID(int number) {
    localNumber = number;
    rpcFindLocalPlayer(number);
}

void Character::OnFindLocalPlayer(int number) {
    if (!HasAuthority()) return;
    localPlayer = number == 0 ? nullptr : PlayerManager::Instance().GetPlayer(number);
    if (localPlayer) localPlayer->SetPlayerCharacter(this);

    // Those played on this device are drawn above all others.
    const int rank = static_cast<int>(animalType.Get()) + (number < 1 ? 0 : animalCount);
    // With 10 animals, type 3 gets order 30 when number is 0, and 130 when it is 1 or more, above
    // the highest that an unplayed animal can have.
    SetDrawingOrder(10 * rank);
}

void Character::OnSwitchFreeMode() {
    GameEventManager::SendEvent(FreePlayPlayerSwitchEvent(networkNumber, GamePhase::PLACE));
}

void Character::HostGetLocalController(int number) {
    Log::Info("Finding local controller {}", number);
    rpcGetLocalController(number);
}

void Character::OnGetLocalController(int number) {
    if (!HasAuthority()) return;
    // A player already linked wins over the number; with neither, the result is null and nothing
    // is assigned.
    const Ref<Player> player = localPlayer || number == 0 ? localPlayer : PlayerManager::Instance().GetPlayer(number);
    if (!player || !player->controller) return;
    Log::Info("{} Assigned controller: {}", SceneObject().Name(), player->controller->SceneObject().Name());
    player->controller->AddReceiver(this);
    SetLocalController(player->controller);
}

void Character::HostKick(KickReasons reason) {
    if (LobbyManager::Instance()) LobbyManager::Instance()->IssueKickMessage(networkNumber, reason);
}

void Character::OnEnableAFKWarning(float timeLeft) {
    // The ping is taken off the time left: 10 with an average ping of 0.1 leaves 9.9. Outside a
    // lobby no warning is started.
    if (LobbyManager::Instance()) idleWatch.Enable(timeLeft - LobbyManager::Instance()->GetAveragePingToServer());
}

}  // namespace tarnwick
