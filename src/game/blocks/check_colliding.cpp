/*
 * Collects contacts into a record that lasts one physics step. SwitchToMode and events decide
 * through SetOn whether it listens at all; while it does, FixedUpdate starts a fresh record and
 * the contact callbacks feed Touch. Touch drops contacts with its own piece, with tags that do not
 * count and with the same structure, and stores what is left. Two switches are kept apart:
 * `enabled` follows Enable and Disable, `on` says whether contacts are recorded.
 */
#include "game/blocks/check_colliding.h"

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/owning_piece.h"
#include "game/blocks/placeable.h"
#include "game/character/character.h"
#include "game/character/collision_piece.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"
#include "game/core/layers.h"

namespace tarnwick {

void CheckColliding::Awake() {
    ColliderModeControl::Awake();
    flippingPlacementLayer = SceneObject().Layer() == layers::kPlacement;
    // Has to precede ReInitializeTags, which hands the mask to the comparer; a later change to the
    // mask alone would not reach it.
    if (!HasAny(CollisionTag::Of(*this), Tag::Start)) ignoreTagMask |= Tag::StartProtection;
    ReInitializeTags();
}

void CheckColliding::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent, TurnOffCheckColliders>(*this, true);
    attachedTo = GetComponentInParent<Placeable>();
}

void CheckColliding::OnDisable() {
    collidingObject = nullptr;
    colliding = false;
}

void CheckColliding::ReInitializeTags() {
    tagComparer.Initialize(CollisionTag::Of(*this), checkTagMask, ignoreTagMask);
}

void CheckColliding::SwitchToMode(ColliderModeEnum newPhase, bool forceUpdate) {
    // Repeating the current mode does nothing unless forced, so a sensor that an event has turned
    // off stays off when the same mode is set again.
    if (newPhase == currentPhase && !forceUpdate) return;
    switch (newPhase) {
        case ColliderModeEnum::PlacementPhase:
            SetOn(placementPhase);
            if (flippingPlacementLayer) SceneObject().SetLayer(layers::kPlacement);
            break;
        case ColliderModeEnum::PlacedPhase:
            SetOn(false);
            if (flippingPlacementLayer) SceneObject().SetLayer(layers::kPlaced);
            break;
        // The layer is left as the previous mode set it; only placement and placed switch it.
        case ColliderModeEnum::RunPhase: SetOn(dontTurnOffOnPlay); break;
        case ColliderModeEnum::NoColliders:
            Disable();
            SetOn(false);
            break;
    }
    ColliderModeControl::SwitchToMode(newPhase, forceUpdate);
    currentPhase = newPhase;
}

void CheckColliding::Enable() {
    ColliderModeControl::Enable();
    ForgetContacts();
    enabled = true;
}

void CheckColliding::Disable() {
    ColliderModeControl::Disable();
    ForgetContacts();
    enabled = false;
}

void CheckColliding::ForgetContacts() {
    collidingObject = nullptr;
    collidingCharacters.clear();
}

void CheckColliding::HandleEvent(GameEvent& e) {
    const auto* start = e.As<StartPhaseEvent>();
    // Either the start of the PLACE phase or an explicit TurnOffCheckColliders turns it off; a
    // StartPhaseEvent for another phase does not.
    const bool turnOff = start ? start->phase == GamePhase::PLACE : e.Is<TurnOffCheckColliders>();
    // A piece in somebody's hand has yet to be judged, whatever the others have just placed.
    const bool held = attachedTo && attachedTo->pickedUp;
    if (turnOff && !dontTurnOffOnPlay && !held) SetOn(false);
}

void CheckColliding::SetOn(bool value) {
    const bool wasOn = std::exchange(on, value);
    SetHearing(ContactPhase::Enter, on);
    SetHearing(ContactPhase::Stay, on);
    // Off, it has nothing to clear each step, and most placed pieces' sensors are off all through a run.
    SetTicking(Tick::FixedUpdate, on);
    // Back on within a step, it may have missed this step's pass of the hook, which joins it only from the next; the
    // record that the pass would have cleared is cleared here, so that no contact from before it was off counts now.
    if (on && !wasOn && Time::InStep()) StartRecord();
}

void CheckColliding::FixedUpdate() { StartRecord(); }

void CheckColliding::StartRecord() {
    // SetOn may already have started this step's record before FixedUpdate runs. Without this
    // check the second call would wipe contacts noted in between.
    if (recordStep == Time::StepCount()) return;
    recordStep = Time::StepCount();
    ForgetContacts();
    colliding = false;
    // With no bounds set it counts as in bounds from the start; otherwise a contact with the
    // bounds collider has to prove it anew each step.
    inBounds = !checkBounds;
}

void CheckColliding::OnCollisionStay(const Collision& collision) { Touch(collision.other); }

void CheckColliding::Touch(Collider& other) {
    if (!on) return;
    // Tested before the filters below, since the bounds need not have a tag that counts.
    if (checkBounds == &other) inBounds = true;

    GameObject& object = other.SceneObject();
    if (IsOwn(object) || !TagsCount(object)) return;
    if (ignoreCollisionPieces && object.GetComponent<CollisionPiece>()) return;
    const Ref<Placeable> piece = OwningPiece::Of(object);
    if (piece && !PieceCounts(*piece)) return;

    // From here on the whole piece stands for whichever of its parts was touched.
    GameObject& touched = piece ? piece->SceneObject() : object;
    // Only one object is recorded, and an attachment, which may be overlapped, must not hide one that may not.
    if (collidingObject && IsAttachment(touched) && !required && !reverseAttach) return;
    // The last contact wins, except that an attachment does not replace an earlier one: block then
    // attachment leaves the block, and attachment then block also ends with the block.
    collidingObject = touched;
    colliding = true;
    if (trackAllCollidingCharacters) NoteCharacter();
}

bool CheckColliding::IsAttachment(const GameObject& object) {
    return HasAny(CollisionTag::Of(object), Tag::Attachment | Tag::AttachedPiece);
}

bool CheckColliding::IsOwn(const GameObject& object) const {
    // Own means anything under the attached piece, and also anything above or below this object in
    // the hierarchy, which still works when attachedTo is null.
    return (attachedTo && object.IsAtOrBelow(attachedTo->SceneObject())) || SceneObject().IsAtOrBelow(object) ||
           object.IsAtOrBelow(SceneObject());
}

bool CheckColliding::TagsCount(GameObject& object) const {
    bool match = false;
    // Another sensor is compared by its tag comparer, anything else by its tags. In both cases a
    // true result from DoTagMatch rejects the object, and `match` matters only if it was not
    // rejected.
    if (const auto other = object.GetComponent<CheckColliding>()) {
        if (TagComparer::DoTagMatch(tagComparer, other->tagComparer, match)) return false;
    } else if (HasAny(CollisionTag::Of(object), ignoreTagMask) ||
               TagComparer::DoTagMatch(tagComparer, object.Tag(), match)) {
        return false;
    }
    return match || checkTagMask == Tag::None;
}

bool CheckColliding::PieceCounts(const Placeable& piece) const {
    if (piece.pickedUp && ignorePickedUp) return false;
    // The group must be non-null: two pieces without a group would otherwise compare equal and
    // pass for one structure. Failing that, riding on one another in either direction also makes
    // them one.
    const bool sameStructure =
        attachedTo && ((piece.attachmentGroup && piece.attachmentGroup == attachedTo->attachmentGroup) ||
                       CheckIsParent(*attachedTo, piece) || CheckIsParent(piece, *attachedTo));
    // A rider that is carried along with its held parent still rests on it.
    return !sameStructure || (required && piece.pickedUp);
}

void CheckColliding::NoteCharacter() {
    const auto character = collidingObject->GetComponentInParent<Character>();
    // AddUnique lets the callback run once per character and record. Because the list is emptied
    // each step, a character who stays in contact is reported again in the next.
    if (character && AddUnique(collidingCharacters, character) && onCollidingCharactersUpdated) {
        onCollidingCharactersUpdated();
    }
}

bool CheckColliding::CheckCollidingObject(GameObject& object) const {
    // Unlike Touch, this does not ask whether the object belongs to the same piece or structure.
    if (!TagsCount(object)) return false;
    const Ref<Placeable> piece = OwningPiece::Of(object);
    return !(piece && piece->pickedUp && ignorePickedUp);
}

bool CheckColliding::CheckIsParent(const Placeable& parent, const Placeable& child) {
    // Starts at the child's parent, so a piece is not its own parent. The chain must not loop, or
    // the walk would not end.
    for (Ref<Placeable> above = child.parentPiece; above; above = above->parentPiece) {
        if (above == &parent) return true;
    }
    return false;
}

void CheckColliding::SetIgnoreCollision(const CheckColliding& other, bool ignore) {
    // Every collider of one is paired with every collider of the other: 2 against 3 makes 6 calls.
    for (const auto& own : GetComponents<Collider>()) {
        for (const auto& theirs : other.GetComponents<Collider>()) Physics::IgnoreCollision(*own, *theirs, ignore);
    }
}

bool CheckColliding::ShouldIgnoreCollision(const CheckColliding& other) const {
    return TagComparer::ShouldIgnoreCollision(tagComparer, other.tagComparer);
}

bool CheckColliding::ShouldIgnoreCollision(Tag tags) const {
    return TagComparer::ShouldIgnoreCollision(tagComparer, tags);
}

bool CheckColliding::ShouldIgnoreCollision(std::string_view tagName) const {
    return TagComparer::ShouldIgnoreCollision(tagComparer, tagName);
}

}  // namespace tarnwick
