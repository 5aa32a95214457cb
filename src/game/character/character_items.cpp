/*
 * Holds the places for coins, bees and jetpacks: each method has an empty body, so a call to it
 * changes no state and sends no message.
 */
#include "game/character/character.h"

namespace tarnwick {

// TODO(character): coins, bees and jetpacks.
void Character::TryPickUpJetpack(NetId) {}
void Character::HostRequestGrabCoin(NetId) {}
void Character::HostFinishedWithCoin(NetId) {}
void Character::HostDroppedCoin(NetId, Vec2, bool) {}
void Character::HostRequestBees(NetId) {}
void Character::HostRequestGrabJetpack(NetId) {}
void Character::OnGrantCoin(NetId) {}
void Character::OnFinishedWithCoin(NetId) {}
void Character::OnDroppedCoin(NetId, Vec2, bool) {}
void Character::OnGrantBees(NetId) {}
void Character::OnGrantJetpack(NetId) {}

}  // namespace tarnwick
