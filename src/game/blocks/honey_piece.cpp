/*
 * Decides where a part of honey may lie, whether its surface holds characters, and what they drag
 * along when they jump off. CanPlace judges the objects that the placement checks have already
 * found, while RequiredColliderConditionsSatisfied asks physics anew around each check. Enabling
 * the part probes its reverse attachments and turns off colliders where the glue is covered. The
 * stickiness queries read lastReverseAttachment and the attachment group at each call, so their
 * answers follow a change of groups at once.
 */
#include "game/blocks/honey_piece.h"

#include <set>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/blocks/attachment_group.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/counts_as_object.h"
#include "game/blocks/honey_sticker.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

constexpr LayerMask kGlueLayers = MaskOf(layers::kPlaced, layers::kFixed);
constexpr LayerMask kPartnerLayers = MaskOf(layers::kPlaced, layers::kFixed, layers::kDefault);

// Lets several objects pass for one through a shared countAs. Null stays null, so an absent side
// can still be compared.
Ref<GameObject> CountedAs(Ref<GameObject> object) {
    if (!object) return object;
    const auto counts = object->GetComponent<CountsAsObject>();
    return counts && counts->countAs ? counts->countAs : object;
}

// False without a group or a top parent, so a true result also tells the caller that the group
// pointer can be followed.
bool TopMoves(const AttachmentGroup::Ptr& group) {
    return group && group->TopParent() && group->TopParent()->IsMobileBlock();
}

}  // namespace

void HoneyPiece::Awake() {
    MultipiecePart::Awake();
    // A source that is already assigned is kept; a child is added only where there is none.
    if (!dummySource) dummySource = SceneObject().AddChild("Dummy Friction Object");
    // GetPhysicsModifier writes to these by index, so the jump modifier must stay first and
    // friction second.
    pms = {{PhysicsModifier::ModType::JumpForce, jumpStickiness, SceneObject()},
           {PhysicsModifier::ModType::Friction, stickiness, dummySource}};
}

// Two pieces without a group do not match, since this piece's own group must exist before the two
// are compared.
bool HoneyPiece::InGroup(const Ref<Placeable>& piece) const {
    return piece && attachmentGroup && piece->attachmentGroup == attachmentGroup;
}

// A piece glued on within the same group covers the honey and ends its stickiness, unless that
// piece sets dontBlockGlueSticky.
bool HoneyPiece::CanStickItToPlayers() const {
    if (notSticky) return false;
    return !(lastReverseAttachment && !lastReverseAttachment->dontBlockGlueSticky && InGroup(lastReverseAttachment));
}

bool HoneyPiece::HasReverseAttachment() const { return InGroup(lastReverseAttachment); }

// The list is empty while the honey cannot stick. Otherwise the magnitudes are copied in again, so
// a change to the public fields after Awake takes effect at the next call.
Placeable::ModifierList HoneyPiece::GetPhysicsModifier() {
    if (!CanStickItToPlayers()) return {};
    pms[0].magnitude = jumpStickiness;
    pms[1].magnitude = stickiness;
    return pms;
}

Placeable::ModifierList HoneyPiece::GetPhysicsModifiers() {
    ModifierList all = MultipiecePart::GetPhysicsModifiers();
    for (const PhysicsModifier& own : GetPhysicsModifier()) all.push_back(own);
    return all;
}

void HoneyPiece::TriggerStickiness(GameObject& target) {
    if (!sticker || !stickyStart || !stickyEnd) return;
    const int strings = Random::Range(3, 7);
    for (int i = 0; i < strings; ++i) {
        // Each string gets its own slot on the line and a random place within it, so they spread
        // out without looking regular: with 4 strings, i = 2 lands between 0.5 and 0.75.
        const float t = Clamp01(static_cast<float>(i) / strings + Random::Value() / strings);
        const Vec2 at = Lerp(stickyStart->Position2D(), stickyEnd->Position2D(), t);
        GameObject& string = Instantiate(sticker, WithZ(at, SceneObject().Position().z), SceneObject().Rotation());
        string.SetParent(SceneObject());
        if (const auto honey = string.GetComponent<HoneySticker>()) honey->TriggerHoneyStick(target);
    }
}

// The attachment must have a BoxCollider, which Enable checks before it calls this.
bool HoneyPiece::KeepsSurface(const CheckColliding& attachment) {
    if (notSticky) return false;
    const auto box = attachment.GetComponent<BoxCollider>();
    const Vec2 center = attachment.SceneObject().TransformPoint(box->Offset());
    Ref<Placeable> touched;
    for (const auto& hit : Physics::OverlapBox({center, box->Size(), 0}, {.layers = kPartnerLayers})) {
        // The honey's own colliders lie in the box too and would otherwise be taken for a partner.
        if (hit->SceneObject().IsAtOrBelow(SceneObject())) continue;
        // Hits with no Placeable at or above them are passed over, and the first one found decides
        // alone. With none, the surface stays.
        touched = hit->GetComponentInParent<Placeable>();
        if (touched) break;
    }
    if (!touched || touched->dontBlockGlueSticky) return true;
    // A piece without a group is not tied to this one, so movement on either side is enough to
    // keep the surface.
    if (!touched->attachmentGroup) return touched->IsMobileBlock() || TopMoves(attachmentGroup);
    if (touched->attachmentGroup == attachmentGroup) return false;
    if (TopMoves(touched->attachmentGroup)) return true;
    return !TopMoves(attachmentGroup);
}

void HoneyPiece::Enable() {
    MultipiecePart::Enable();
    for (const auto& attachment : reverseAttachments) {
        if (!attachment || !attachment->GetComponent<BoxCollider>() || KeepsSurface(*attachment)) continue;
        // Glue between two pieces that move as one is nothing that a character can touch.
        for (const auto& collider : GetComponentsInChildren<Collider>()) {
            // The attachment's own colliders stay on, while the others of this part go off for as
            // long as nothing else enables them.
            if (collider->IsEnabled() && !collider->SceneObject().IsAtOrBelow(attachment->SceneObject())) {
                collider->SetEnabled(false);
            }
        }
    }
}

void HoneyPiece::Place(int playerNumber, bool sendEvent, bool force) {
    MultipiecePart::Place(playerNumber, sendEvent, force);
    // Set only after the base class has placed the part, so held pieces do not count for this
    // check before then.
    if (honeyAttachmentDontIgnorePickedUp) honeyAttachmentDontIgnorePickedUp->ignorePickedUp = false;
}

void HoneyPiece::PickUp() {
    MultipiecePart::PickUp();
    // A set piece under a parent does not survive being picked up.
    if (isSetPiece && parentPiece) DestroySelf(true, true, true);
}

bool HoneyPiece::SetPieceGlueFits() {
    // Honey that belongs to a level joins only the level's own pieces, and never two things that move apart.
    Ref<Placeable> previous;
    // Pieces of one moving group count once, as they move together. Two pieces of the same group
    // give 1 and fit; one loose mover and one moving group give 2 and are refused. Pieces that
    // stand still add nothing.
    std::set<int> movingGroups;
    std::size_t looseMovers = 0;  // each one moves on its own
    for (const auto& check : placementCollidersNew) {
        if (!check || !check->required || check->reverseAttach || !check->collidingObject) continue;
        const Ref<Placeable> piece = check->collidingObject->GetComponent<Placeable>();
        if (!piece || !piece->attachableWithGlue || !piece->isSetPiece || piece == previous) return false;
        previous = piece;
        if (piece->IsMobileBlock() && !piece->attachmentGroup) {
            ++looseMovers;
        } else if (piece->IsMobileBlock() || TopMoves(piece->attachmentGroup)) {
            // The group exists here: a mobile piece without one went into the branch above, and
            // TopMoves is false for null.
            movingGroups.insert(piece->attachmentGroup->id);
        }
    }
    return movingGroups.size() + looseMovers < 2;
}

bool HoneyPiece::CanPlace() {
    if (!MultipiecePart::CanPlace()) return false;
    if (isSetPiece) return SetPieceGlueFits();
    // If several checks of a kind have found something, the last one is kept for the comparison at
    // the end.
    Ref<GameObject> glued, restsOn;
    for (const auto& check : placementCollidersNew) {
        if (!check || !check->collidingObject) continue;
        if (check->reverseAttach) {
            glued = check->collidingObject;
        } else if (check->required) {
            const auto piece = check->collidingObject->GetComponent<Placeable>();
            // An object that is no Placeable can still carry honey if its collision tag is solid.
            const bool holds =
                piece ? piece->attachableWithGlue : HasAny(CollisionTag::Of(*check->collidingObject), Tag::Solid);
            if (!holds) return false;
            restsOn = check->collidingObject;
        }
    }
    // Honey would glue a thing to itself.
    return !restsOn || CountedAs(glued) != CountedAs(restsOn);
}

// Only DoesNotFit is reworded; every other reason from the base class passes through.
PlacementRefusal HoneyPiece::WhyRefused() {
    const PlacementRefusal refusal = MultipiecePart::WhyRefused();
    return refusal == PlacementRefusal::DoesNotFit ? PlacementRefusal::WrongSupport : refusal;
}

// Every required check that has a collider needs at least one partner, and a single check without
// one fails the whole part. Reverse attachments are left out.
bool HoneyPiece::RequiredColliderConditionsSatisfied() {
    for (const auto& check : placementCollidersNew) {
        if (!check || !check->required || check->reverseAttach) continue;
        bool partnered = false;
        const auto probe = check->GetComponent<Collider>();
        if (!probe) continue;
        // In a run the pieces below stand on their solid colliders, not their placed ones.
        for (const auto& hit : Physics::OverlapCollider(*probe, {.layers = kPartnerLayers})) {
            GameObject& object = hit->SceneObject();
            if (object.IsAtOrBelow(SceneObject())) continue;
            const auto other = object.GetComponent<CheckColliding>();
            const Tag tags = CollisionTag::Of(object);
            // Another check is judged by the ignore rules between checks, anything else by its
            // tags. An untagged object is no partner.
            partnered = other
                            ? !check->ShouldIgnoreCollision(*other)
                            : tags != Tag::None && !HasAny(tags, Tag::NoAttach) && !check->ShouldIgnoreCollision(tags);
            if (partnered) break;
        }
        if (!partnered) return false;
    }
    return true;
}

}  // namespace tarnwick
