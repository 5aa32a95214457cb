/*
 * Turns a character's contact into an open trap door in two stages. Solid and trigger contacts
 * both end in SteppedOnBy, which sets collided and raises the shared trigger value. FixedUpdate
 * reads that value back, so a step seen by another machine starts the same countdown here, and it
 * alone counts the delay and opens the door. Reset shuts the door and clears the count.
 */
#include "game/blocks/collapsing_block.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/core/match_in_play.h"
#include "game/frame/modifiers.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {
namespace {

constexpr float kRestHeight = 0.44f;

}  // namespace

void CollapsingBlock::Awake() {
    ActiveBlock::Awake();
    SetHearing(ContactPhase::Stay, false);
}

void CollapsingBlock::Meet(Collider& other) {
    if (other.GetComponentInParent<Character>() && characters.Arrive(other)) SetHearing(ContactPhase::Stay, true);
}

void CollapsingBlock::Part(Collider& other) {
    if (characters.Leave(other)) SetHearing(ContactPhase::Stay, false);
}

void CollapsingBlock::OnCollisionEnter(const Collision& collision) {
    Meet(collision.other);
    // The arrival is handled as a stay at once, so a step does not wait for the next stay contact.
    OnCollisionStay(collision);
}

void CollapsingBlock::OnCollisionExit(const Collision& collision) { Part(collision.other); }

void CollapsingBlock::OnCollisionStay(const Collision& collision) {
    if (!isActive || collided) return;
    if (const auto character = collision.other.GetComponentInParent<Character>()) SteppedOnBy(*character);
}

void CollapsingBlock::OnTriggerEnter(Collider& other) {
    Meet(other);
    OnTriggerStay(other);
}

void CollapsingBlock::OnTriggerStay(Collider& other) {
    // Only a ready block looks for whose it is.
    if (!isActive || collided) return;
    if (const auto character = other.GetComponentInParent<Character>()) SteppedOnBy(*character);
}

void CollapsingBlock::SteppedOnBy(Character& character) {
    if (!isActive || collided) return;
    // At scale 1 a character at height 5.9 has its feet at 5.46. Over a block at height 5 with an
    // offset of 0.4 the limit is 5.4, so the door is set off; from 5.8 the feet are at 5.36 and
    // nothing happens.
    const float feet =
        character.SceneObject().Position2D().y - kRestHeight * Modifiers::Instance().CharacterRelativeScale();
    if (feet <= SceneObject().Position2D().y + vyTriggerOffset) return;
    collided = true;
    if (netSurrogate) netSurrogate->SetTriggerVal();
}

void CollapsingBlock::FixedUpdate() {
    ActiveBlock::FixedUpdate();
    if (netSurrogate && netSurrogate->TriggerVal()) collided = true;
    if (!real) {
        soundPlayed = false;
        // Runs in each step while the block is disabled, so no step or count is left over when it
        // is enabled again.
        Reset();
        return;
    }
    if (!collided) {
        soundPlayed = false;
        return;
    }
    if (Paused()) return;
    collideTime += Time::kStep;
    if (collideTime < delay) return;
    // From here on the code runs again in every step until a reset, which is why the sound needs a
    // flag of its own.
    if (trapDoorAnimator) trapDoorAnimator->SetBool("Open", true);
    SwitchColliderTo(ColliderModeEnum::NoColliders);
    if (!std::exchange(soundPlayed, true)) Audio::PostEvent("SFX_Pieces_Trap_Door", SceneObject());
}

void CollapsingBlock::Reset() {
    ActiveBlock::Reset();
    if (trapDoorAnimator) trapDoorAnimator->SetBool("Open", false);
    // Shut again with the colliders of the phase, so that it keeps others out while they build.
    if (real && (collided || collideTime > 0)) {
        const auto match = MatchInPlay::Current();
        // Without a match the block counts as running.
        const bool running =
            !match || match->PhaseNow() == GamePhase::PLAY || match->PhaseNow() == GamePhase::SUDDENDEATH;
        SwitchColliderTo(running ? ColliderModeEnum::RunPhase : ColliderModeEnum::PlacedPhase);
    }
    collided = false;
    collideTime = 0;
}

void CollapsingBlock::Enable() {
    ActiveBlock::Enable();
    real = true;
}

void CollapsingBlock::Disable() {
    ActiveBlock::Disable();
    real = false;
}

void CollapsingBlock::Pause() {
    ActiveBlock::Pause();
    if (trapDoorAnimator) trapDoorAnimator->speed = 0;
}

void CollapsingBlock::Unpause() {
    ActiveBlock::Unpause();
    if (trapDoorAnimator) trapDoorAnimator->speed = 1;
}

}  // namespace tarnwick
