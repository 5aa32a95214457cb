/*
 * Carries item requests to the host and acts on its answers. A request handler checks that the
 * item exists, is not taken and is not already promised, then sends a grant; the matching grant
 * handler clears the promise and attaches the item to this character. Reports of dropped and
 * finished coins take the same route without a reservation.
 */
#include "game/blocks/bee_swarm.h"
#include "game/blocks/beehive.h"
#include "game/blocks/coin.h"
#include "game/blocks/jetpack.h"
#include "game/character/character.h"
#include "game/character/point_claims.h"
#include "game/core/events/character_events.h"

// Two players can touch an item in the same moment, so the host decides who gets it. Items go by the ids of their
// network surrogates.

namespace tarnwick {
namespace {

template <class Item>
Ref<Item> Reported(Ref<Item> item, const char* kind) {
    if (!item) Log::Error("Could not find {} from provided net surrogate ID.", kind);
    return item;
}

Ref<Coin> FindCoin(NetId id) { return Reported(Coin::GetCoinFromSurrogateID(id), "coin"); }
Ref<Beehive> FindHive(NetId id) { return Reported(Beehive::GetBeehiveFromSurrogateID(id), "beehive"); }
Ref<Jetpack> FindJetpack(NetId id) { return Reported(Jetpack::GetJetpackFromSurrogateID(id), "jetpack"); }

}  // namespace

/// The host's own players ask within one step, before any grant has arrived and made the item look taken.
bool Character::Reserve(NetId item) {
    // The promises of all characters are searched, not just this one's. If A and B ask for item 7
    // in one step, A's call stores 7 in A's list and B's call finds it there and returns false.
    for (const Ref<Character>& character : allCharacters) {
        const std::vector<NetId>& granted = character->grantsOnTheirWay;
        if (std::find(granted.begin(), granted.end(), item) != granted.end()) return false;
    }
    grantsOnTheirWay.push_back(item);
    return true;
}

void Character::HostRequestGrabCoin(NetId id) {
    // Reserve has to come last in the condition: it records a promise, which must not happen for
    // an item that is missing or already carried.
    if (const auto coin = FindCoin(id); coin && !coin->carrier && Reserve(id)) rpcGrantCoin(id);
}

void Character::OnGrantCoin(NetId id) {
    // Cleared before the coin is looked up, so that a failed lookup cannot leave the id reserved
    // for good.
    std::erase(grantsOnTheirWay, id);
    GameEventManager::SendEvent(CoinPickupEvent(true));
    if (const auto coin = FindCoin(id)) coin->SetCarrier(*this);
}

void Character::HostFinishedWithCoin(NetId id) {
    // A coin that cannot be found earns no point: the check comes before the claim.
    if (!FindCoin(id)) return;
    ClaimPoint(PointBlockType::Coin, networkNumber);
    rpcFinishedWithCoin(id);
}

void Character::OnFinishedWithCoin(NetId id) {
    if (const auto coin = FindCoin(id)) coin->DoAwardAnimation();
}

void Character::HostDroppedCoin(NetId id, Vec2 coinPosition, bool returnToCoinSpawn) {
    if (FindCoin(id)) rpcDroppedCoin(id, coinPosition, returnToCoinSpawn);
}

void Character::OnDroppedCoin(NetId id, Vec2 coinPosition, bool returnToCoinSpawn) {
    GameEventManager::SendEvent(CoinPickupEvent(false));
    if (const auto coin = FindCoin(id)) coin->Drop(coinPosition.x, coinPosition.y, returnToCoinSpawn);
}

void Character::HostRequestBees(NetId id) {
    if (const auto hive = FindHive(id); hive && !hive->followedCharacter && Reserve(id)) rpcGrantBees(id);
}

void Character::OnGrantBees(NetId id) {
    std::erase(grantsOnTheirWay, id);
    const auto hive = FindHive(id);
    if (!hive) return;
    hive->SetFollowedCharacter(*this);
    hive->bees->Release(*this);
}

void Character::TryPickUpJetpack(NetId netSurrogateId) {
    // The exchange yields the old value, so only the first touch sends a request; later ones are
    // dropped until the flag is reset by a grant or a refusal.
    if (!std::exchange(jetpackTouched, true)) cmdRequestGrabJetpack(netSurrogateId);
}

void Character::HostRequestGrabJetpack(NetId id) {
    if (const auto jetpack = FindJetpack(id); jetpack && !jetpack->carrier && Reserve(id)) {
        rpcGrantJetpack(id);
    } else {
        // A refusal has to be answered too, or the character could not ask for a jetpack again.
        rpcSetJetPackTouched(false);
    }
}

void Character::OnGrantJetpack(NetId id) {
    std::erase(grantsOnTheirWay, id);
    // Reset before the early returns below, so the character can ask again even if this grant
    // comes to nothing.
    jetpackTouched = false;
    const auto jetpack = FindJetpack(id);
    if (!jetpack) return;
    if (pickedUpJetpack) {
        Log::Warning("Character already has a jetpack");
    } else {
        jetpack->SetCarrier(*this);
    }
}

}  // namespace tarnwick
