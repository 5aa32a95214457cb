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
    if (LockOutTimer > 0) {
        LockOutTimer -= Time::kStep;
        return;
    }
    if (NetSurrogate && NetSurrogate->TriggerVal() && !triggered) Fire();
    if (!Trigger->Colliding || triggered) return;

    for (const auto& character : Trigger->CollidingCharacters) {
        if (!character || character->frozen) continue;
        const bool alive = !character->dead && !character->dying;
        if (!alive && !character->isGhost && deathTriggerOnce) continue;
        Fire();
        if (NetSurrogate) NetSurrogate->SetTriggerVal();
        if (!alive && !character->isGhost) deathTriggerOnce = true;
        return;
    }
}

void PressureTriggerSpikes::Fire() {
    Animator->SetBool("Triggered", true);
    triggered = true;
}

void PressureTriggerSpikes::SpikesOver() {
    triggered = false;
    Animator->SetBool("Triggered", false);
}

void PressureTriggerSpikes::SetSpikesDeadly(bool deadly) {
    for (const auto& collider : Spikes->GetComponents<Collider>()) collider->SetEnabled(deadly && !disabled);
}

void PressureTriggerSpikes::Enable() {
    ActiveBlock::Enable();
    Reset();
}

void PressureTriggerSpikes::Activate() {
    ActiveBlock::Activate();
    LockOutTimer = 0;
}

void PressureTriggerSpikes::Reset() {
    ActiveBlock::Reset();
    triggered = false;
    LockOutTimer = lockOutTime;
    Animator->SetBool("Triggered", false);
    Animator->SetTrigger("Reset");
    deathTriggerOnce = false;
    SetSpikesDeadly(false);
}

void PressureTriggerSpikes::Pause() {
    ActiveBlock::Pause();
    Animator->speed = 0;
}

void PressureTriggerSpikes::Unpause() {
    ActiveBlock::Unpause();
    Animator->speed = 1;
}

}  // namespace tarnwick
