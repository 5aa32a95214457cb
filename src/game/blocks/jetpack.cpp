/*
 * A character is asked to pick the jetpack up by its surrogate's id, and the grant comes back
 * through SetCarrier, which marks the character and then hides the jetpack. The carrier is
 * remembered so that the next activation can take the jetpack off it. Update forgets a carrier
 * that is dead or dying.
 */
#include "game/blocks/jetpack.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/net/network_surrogate.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

bool Jetpack::AlwaysRespawn() {
    const GameMode mode = RoomRules::Instance().gameMode;
    return mode == GameMode::FREEPLAY || mode == GameMode::CHALLENGE;
}

bool Jetpack::TakenBy(Character& character) const { return !character.HasJetpack(); }

void Jetpack::Request(Character& character, NetId surrogate) { character.TryPickUpJetpack(surrogate); }

void Jetpack::SetCarrier(Character& character) {
    character.SetJetpackPickedUp(true);
    Pickup(character);
}

void Jetpack::Pickup(Character& character) {
    if (carrier) {
        Log::Error("Attempted to pick up jetpack with a carrier.");
    } else {
        carrier = character;
        pickupRequested = false;
        pickupRequester = nullptr;
        Audio::PostEvent("SFX_Char_Jetpack_PickUp", SceneObject());
    }
    // Even in free play and challenge a jetpack with isSaveable off, such as a dispenser's, is
    // used up; the dispenser waits for this mark before it makes the next.
    if (!(AlwaysRespawn() && isSaveable)) markedForDestruction = true;
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    for (const auto& sprite : artSprites) {
        if (sprite) sprite->SetEnabled(false);
    }
}

void Jetpack::Update() {
    if (disabled || !isActive) return;
    if (carrier && (carrier->dead || carrier->dying)) carrier = nullptr;
}

void Jetpack::Activate() {
    if (carrier && carrier->HasAuthority()) carrier->SetJetpackPickedUp(false);
    CarriedPickup::Activate();
}

}  // namespace tarnwick
