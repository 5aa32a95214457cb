#include "game/blocks/jetpack.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/net/net_objects.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/net/network_surrogate.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

bool Jetpack::AlwaysRespawn() {
    const GameMode mode = RoomRules::Instance().gameMode;
    return mode == GameMode::FREEPLAY || mode == GameMode::CHALLENGE;
}

Ref<Jetpack> Jetpack::GetJetpackFromSurrogateID(NetId id) {
    const Ref<GameObject> surrogate = NetObjects::Find(id);
    if (!surrogate || !surrogate->Parent()) return nullptr;
    return surrogate->Parent()->GetComponent<Jetpack>();
}

void Jetpack::Start() {
    ActiveBlock::Start();
    animator = GetComponentInChildren<tarnwick::Animator>();
}

void Jetpack::Touch(Collider& other) {
    if (carrier || !isActive || pickupRequested || disabled) return;
    const Ref<Character> character = other.GetComponentInParent<Character>();
    if (!character || character->dead || character->dying || character->HasJetpack()) return;
    if (character->crouchingDown) {
        const Ref<Collider> touching(other);
        if (touching == character->headCollider || touching == character->hazardHeadcollider ||
            touching == character->coinGrabber) {
            return;
        }
    }
    if (!character->HasAuthority() || !NetSurrogate) return;
    character->TryPickUpJetpack(NetSurrogate->NetID());
    pickupRequested = true;
    pickupRequester = character;
}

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
    if (!(AlwaysRespawn() && IsSaveable)) markedForDestruction = true;
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    for (const auto& sprite : ArtSprites) {
        if (sprite) sprite->SetEnabled(false);
    }
}

void Jetpack::Update() {
    if (disabled || !isActive) return;
    if (carrier && (carrier->dead || carrier->dying)) carrier = nullptr;
}

void Jetpack::Activate() {
    ActiveBlock::Activate();
    if (carrier && carrier->HasAuthority()) carrier->SetJetpackPickedUp(false);
    carrier = pickupRequester = nullptr;
    pickupRequested = false;
}

void Jetpack::Disable() {
    ActiveBlock::Disable();
    carrier = pickupRequester = nullptr;
    pickupRequested = false;
}

void Jetpack::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
}

void Jetpack::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void Jetpack::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
}

}  // namespace tarnwick
