#include "game/character/character.h"
#include "game/frame/events/character_events.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"

namespace tarnwick {

void Character::HostSetSuccess(bool value) {
    success = value;
    if (!value) return;
    if (LastDeath.empty()) LastDeath = "Won";
    RpcSendPlayerSuccessEvent();
}

void Character::OnSucceeded() { GameEventManager::SendEvent(PlayerSucceedEvent(this)); }

void Character::HostSetPicked(bool value) {
    picked = value;
    RpcSetRaycastsEnabled(value);
}

void Character::HostSetLocalPlayerID(int number) {
    localNumber = number;
    RpcFindLocalPlayer(number);
}

// TODO(character): local characters are drawn above the others.
void Character::OnFindLocalPlayer(int number) {
    if (!HasAuthority()) return;
    LocalPlayer = number == 0 ? nullptr : PlayerManager::GetInstance().GetPlayer(number);
    if (LocalPlayer) LocalPlayer->SetPlayerCharacter(this);
}

void Character::OnSwitchFreeMode() {
    GameEventManager::SendEvent(FreePlayPlayerSwitchEvent(networkNumber, GamePhase::PLACE));
}

// TODO(character): all below.
void Character::HostGetLocalController(int) {}
void Character::OnGetLocalController(int) {}
void Character::HostKick(KickReasons) {}
void Character::HostSpawnExtraCorpse() {}
void Character::HostClearExtraCorpse() {}
void Character::OnAgonize() {}
void Character::OnEnableAFKWarning(float) {}

}  // namespace tarnwick
