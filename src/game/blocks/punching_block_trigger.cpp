/*
 * Keeps the set of character colliders on the plate and turns its size into the plate's state in
 * each fixed step. Going from none to some presses the plate and tells the block. The
 * triggeredByClient countdown also presses it, but only for show: the block hears nothing of it.
 */
#include "game/blocks/punching_block_trigger.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/blocks/passes_over_pieces.h"
#include "game/blocks/punching_block.h"
#include "game/character/character.h"

namespace tarnwick {

void PunchingBlockTrigger::OnTriggerEnter(Collider& other) {
    // Only characters press it; cursors pass over it while players build.
    if (other.GetComponentInParent<PassesOverPieces>() || !other.GetComponentInParent<Character>()) return;
    characterColliders.insert(Ref<Collider>(other));
}

void PunchingBlockTrigger::OnTriggerExit(Collider& other) { characterColliders.erase(Ref<Collider>(other)); }

void PunchingBlockTrigger::FixedUpdate() {
    triggeredByClient = std::max(0.0f, triggeredByClient - Time::kStep);
    // A collider destroyed or switched off on the plate may send no exit, and would hold the plate
    // down for good.
    std::erase_if(characterColliders,
                  [](const Ref<Collider>& collider) { return !collider || !collider->IsEnabled(); });
    const int count = static_cast<int>(characterColliders.size());
    if (count > 0 && lastNumCharacters == 0) {
        SetPushed(true);
        if (punchingBlock) punchingBlock->OnTriggerTouched();
    }
    if (animatorOn) {
        // It rises only when nobody stands on it and the countdown has run out.
        if (count == 0 && triggeredByClient == 0) SetPushed(false);
    } else if (triggeredByClient > 0) {
        SetPushed(true);
    }
    // Stored last, because the test above needs the count of the step before. It counts colliders,
    // so one character can add more than one.
    lastNumCharacters = count;
}

void PunchingBlockTrigger::SetPushed(bool pushed) {
    if (triggerAnimator) triggerAnimator->SetBool("Pushed", pushed);
    animatorOn = pushed;
    if (pushed && punchingBlock) Audio::PostEvent("SFX_Pieces_Boxing_Glove_Trigger", punchingBlock->SceneObject());
}

void PunchingBlockTrigger::Reset() {
    if (triggerAnimator) triggerAnimator->SetBool("Pushed", false);
    animatorOn = false;
    characterColliders.clear();
    lastNumCharacters = 0;
    triggeredByClient = 0;
}

}  // namespace tarnwick
