#pragma once

#include "engine/scene/template.h"
#include "game/blocks/multipiece_part.h"

namespace tarnwick {

class CheckColliding;

/// A part of a spread of honey. It glues what is put on it to what it lies on, and makes the surface sticky: it holds
/// a character's feet and weakens their jumps, and strings of honey follow a character that jumps off.
class HoneyPiece : public MultipiecePart, public StickySurface {
public:
    /// Of the friction modifier; above 0 holds.
    float stickiness = 0.8f;
    /// Of the jump modifier; below 0 weakens.
    float jumpStickiness = -0.35f;
    /// The source of the friction modifier, as a character takes one modifier from each source.
    Ref<GameObject> dummySource;
    /// A string of honey.
    Template sticker;
    /// The line along which strings start.
    Ref<GameObject> stickyStart, stickyEnd;
    /// Counts held pieces once the honey is placed.
    Ref<CheckColliding> honeyAttachmentDontIgnorePickedUp;
    /// It never sticks to characters.
    bool notSticky = false;
    /// The last piece that the match found it touching.
    Ref<Placeable> lastReverseAttachment;

    bool CanStickItToPlayers() const;
    bool HasReverseAttachment() const;
    /// A character jumps off: strings stretch from the honey to it.
    void TriggerStickiness(GameObject& target) override;

    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override;
    void Enable() override;
    void PickUp() override;
    void Place(int playerNumber, bool sendEvent, bool force) override;
    using Placeable::Place;
    bool CanPlace() override;
    /// Beyond the rules of every piece, honey refuses only for what it would glue.
    PlacementRefusal WhyRefused() override;
    bool RequiredColliderConditionsSatisfied() override;

protected:
    void Awake() override;

private:
    /// Whether what a reverse attachment finds leaves the honey's surface exposed.
    bool KeepsSurface(const CheckColliding& attachment);
    bool InGroup(const Ref<Placeable>& piece) const;
    bool SetPieceGlueFits();

    ModifierList pms;
};

}  // namespace tarnwick
