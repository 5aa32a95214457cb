/*
 * Turns the contacts of a body part into flags and hazard details, and passes physics modifiers on
 * to the character. The trigger and collision callbacks, on entering and on staying alike, end in
 * Touch, which sorts a contact by its tags into hazard, pit or neither. FixedUpdate lowers
 * colliding and touchedHazard in every step, so a lasting contact has to raise them again through
 * its stay callbacks, while deathPit and the details outlive the step.
 */
#include "game/character/check_colliding_player.h"

#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/character/drown_component.h"
#include "game/character/harm.h"
#include "game/character/inherit_motion.h"

namespace tarnwick {
namespace {

Ref<Harm> FirstFrom(const std::vector<Ref<Harm>>& found, Harm::Source source) {
    for (const Ref<Harm>& harm : found) {
        if (harm->HarmSource() == source) return harm;
    }
    return nullptr;
}

/// The piece at or above what was touched, as GetComponentInParent finds it. It hands back no Ref, which for an
/// interface would cast its way up to the whole object, on every contact of every step.
PlacedPiece* PieceAtOrAbove(const GameObject& touched) {
    // Walks from the touched object up to the root. The touched object is searched even while
    // inactive, but an inactive parent is passed over. The first piece found ends the walk: if it
    // is destroyed the answer is null, and nothing further up is tried.
    for (const GameObject* at = &touched; at; at = at->Parent().Get()) {
        if (at != &touched && !at->ActiveInHierarchy()) continue;
        for (int i = 0; i < at->ComponentCount(); ++i) {
            Component& component = at->ComponentAt(i);
            if (void* found = ComponentCasts<PlacedPiece>::Of(component)) {
                return component.IsDestroyed() ? nullptr : static_cast<PlacedPiece*>(found);
            }
        }
    }
    return nullptr;
}

}  // namespace

void CheckCollidingPlayer::Awake() { tagComparer.Initialize(CollisionTag::Of(*this), checkTagMask, ignoreTagMask); }

void CheckCollidingPlayer::Enable() {
    for (const auto& collider : mainColliders) collider->SetEnabled(true);
    enabled = true;
}

void CheckCollidingPlayer::Disable() {
    for (const auto& collider : mainColliders) collider->SetEnabled(false);
    DisableClaw();
    enabled = false;
}

void CheckCollidingPlayer::EnableClaw() {
    // Enable leaves the claw off, so after a Disable it has to be asked for again, once the main
    // colliders are back on.
    if (claw && enabled) claw->SetEnabled(true);
}

void CheckCollidingPlayer::DisableClaw() {
    if (claw) claw->SetEnabled(false);
}

void CheckCollidingPlayer::OnTriggerEnter(Collider& other) { Touch(other.SceneObject()); }

void CheckCollidingPlayer::OnTriggerStay(Collider& other) { Touch(other.SceneObject()); }

void CheckCollidingPlayer::OnCollisionEnter(const Collision& collision) { Touch(collision.other.SceneObject()); }

void CheckCollidingPlayer::OnCollisionStay(const Collision& collision) { Touch(collision.other.SceneObject()); }

void CheckCollidingPlayer::Touch(const GameObject& touched) {
    if (associatedCharacter && !associatedCharacter->active) return;
    const Tag tags = CollisionTag::Of(touched);
    bool isHazard = false;
    // A true result drops the contact whole, with neither a note nor a modifier.
    if (TagComparer::DoTagMatch(tagComparer, tags, isHazard)) return;

    // A pit touched in this step stays one, or a harmless contact reported after it would save an invincible character.
    if (isHazard || !touchedHazard) deathPit = false;
    // Within one step, a pit and then a harmless contact leave deathPit true; a pit and then a
    // hazard leave it false, with the hazard's details in place of the pit's.
    if (isHazard) {
        NoteHazard(touched);
    } else if (HasAny(tags, Tag::Deathpit)) {
        NotePit(touched);
    }
    PassPhysicsModifier(touched);
}

void CheckCollidingPlayer::NoteHazard(const GameObject& hazard) {
    colliding = touchedHazard = true;
    hazardPoint = hazard.Position();
    hazardType = "World";
    hazardPlacedByPlayer = 0;

    // Goes from the piece at or above the object to a shot on the object itself, then to a swarm
    // at or above it. If none is found, the values of the level set above stand.
    Ref<Harm> harm = hazard.GetComponentInParent<PlacedPiece>();
    if (!harm) harm = FirstFrom(hazard.GetComponents<Harm>(), Harm::Source::Shot);
    if (!harm) harm = FirstFrom(hazard.GetComponentsInParent<Harm>(), Harm::Source::Swarm);
    if (!harm) return;
    // A harm without a kill name keeps "World" but still gives its placer.
    if (auto name = harm->KillName()) hazardType = std::move(*name);
    hazardPlacedByPlayer = harm->PlacerNumber();
}

void CheckCollidingPlayer::NotePit(const GameObject& pit) {
    deathPit = touchedHazard = true;
    // This is the part's own position, where NoteHazard takes the hazard's. Also unlike there,
    // colliding is left alone, which tells a pit from a hazard.
    hazardPoint = SceneObject().Position();
    hazardPlacedByPlayer = 0;

    const auto liquid = pit.GetComponent<DrownComponent>();
    hazardType = !liquid ? "Falling" : liquid->isLava ? "Drowning_In_Lava" : "Drowning";
}

void CheckCollidingPlayer::PassPhysicsModifier(const GameObject& touched) {
    if (!associatedCharacter || HasAny(CollisionTag::Of(touched), Tag::NoPhysicModifier)) return;
    // Generic because the two sources are unrelated types that both offer GetPhysicsModifiers. An
    // object with both has both applied, again on each contact.
    const auto passOn = [&](auto* source) {
        if (!source) return;
        for (const PhysicsModifier& modifier : source->GetPhysicsModifiers()) {
            associatedCharacter->ApplyPhysicsModifier(modifier);
        }
    };
    passOn(PieceAtOrAbove(touched));
    passOn(touched.GetComponentInParent<InheritMotion>().Get());
}

}  // namespace tarnwick
