/*
 * Turns a character's contact with a piece into a single request for it. Touch filters the
 * contact, sends the request through the subclass and sets pickupRequested, which blocks further
 * requests until LetGo or the subclass clears it. Activate and Disable both end in LetGo, so
 * neither leaves a carrier or a request behind.
 */
#include "game/blocks/carried_pickup.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {

void CarriedPickup::Start() {
    ActiveBlock::Start();
    animator = GetComponentInChildren<tarnwick::Animator>();
}

void CarriedPickup::Touch(Collider& other) {
    if (carrier || Busy() || !isActive || pickupRequested || disabled) return;
    const Ref<Character> character = other.GetComponentInParent<Character>();
    if (!character || character->dead || character->dying || !TakenBy(*character)) return;
    // While crouching, only the body takes it: the head and the grabber do not.
    if (character->crouchingDown) {
        const Ref<Collider> touching(other);
        if (touching == character->headCollider || touching == character->hazardHeadcollider ||
            touching == character->coinGrabber) {
            return;
        }
    }
    // Only the machine with authority over the character speaks for it; without a surrogate there
    // is no identifier to ask by.
    if (!character->HasAuthority() || !netSurrogate) return;
    Request(*character, netSurrogate->NetID());
    pickupRequested = true;
    pickupRequester = character;
}

void CarriedPickup::LetGo() {
    carrier = pickupRequester = nullptr;
    pickupRequested = false;
}

void CarriedPickup::Activate() {
    ActiveBlock::Activate();
    LetGo();
}

void CarriedPickup::Disable() {
    ActiveBlock::Disable();
    LetGo();
}

void CarriedPickup::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void CarriedPickup::Unpause() {
    ActiveBlock::Unpause();
    // Resumes at speed 1, not at whatever speed was set before the pause.
    if (animator) animator->speed = 1;
}

}  // namespace tarnwick
