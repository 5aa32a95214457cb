/*
 * Fires the spikes when a character stands on the plate or the surrogate reports a firing
 * elsewhere. After firing, triggered blocks another until SpikesOver or Reset clears it, while the
 * animation decides when the spikes cut.
 */
#include "game/blocks/pressure_trigger_spikes.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/blocks/check_colliding.h"
#include "game/character/character.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {

void PressureTriggerSpikes::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    if (!isActive) return;
    // Reset starts this delay, and Activate cuts it short.
    if (lockOutTimer > 0) {
        lockOutTimer -= Time::kStep;
        return;
    }
    // Comes before the plate check, so a firing received from a peer sets triggered and is not
    // sent out again.
    if (netSurrogate && netSurrogate->TriggerVal() && !triggered) Fire();
    if (!trigger->colliding || triggered) return;

    for (const auto& character : trigger->collidingCharacters) {
        if (!character || character->frozen) continue;
        const bool alive = !character->dead && !character->dying;
        // Ghosts are exempt and can fire the plate repeatedly.
        if (!alive && !character->isGhost && deathTriggerOnce) continue;
        Fire();
        if (netSurrogate) netSurrogate->SetTriggerVal();
        if (!alive && !character->isGhost) deathTriggerOnce = true;
        return;
    }
}

void PressureTriggerSpikes::Fire() {
    animator->SetBool("Triggered", true);
    triggered = true;
}

void PressureTriggerSpikes::SpikesOver() {
    triggered = false;
    animator->SetBool("Triggered", false);
}

void PressureTriggerSpikes::SetSpikesDeadly(bool deadly) {
    // A disabled piece never gets deadly spikes, even if its animation still asks for them.
    for (const auto& collider : spikes->GetComponents<Collider>()) collider->SetEnabled(deadly && !disabled);
}

void PressureTriggerSpikes::Enable() {
    ActiveBlock::Enable();
    Reset();
}

void PressureTriggerSpikes::Activate() {
    ActiveBlock::Activate();
    lockOutTimer = 0;
}

void PressureTriggerSpikes::Reset() {
    ActiveBlock::Reset();
    triggered = false;
    lockOutTimer = lockOutTime;
    animator->SetBool("Triggered", false);
    animator->SetTrigger("Reset");
    deathTriggerOnce = false;
    SetSpikesDeadly(false);
}

void PressureTriggerSpikes::Pause() {
    ActiveBlock::Pause();
    animator->speed = 0;
}

void PressureTriggerSpikes::Unpause() {
    ActiveBlock::Unpause();
    animator->speed = 1;
}

}  // namespace tarnwick
