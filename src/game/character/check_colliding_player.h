#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/character/tag_comparer.h"

namespace tarnwick {

class Character;

/// A part of a character's body that notes the hazards and pits it touches, and hands the character the physics
/// modifiers of whatever it touches.
class CheckCollidingPlayer : public Component {
public:
    Ref<Character> associatedCharacter;
    Tag checkTagMask = Tag::None;  // what counts as a hazard
    Tag ignoreTagMask = Tag::None;
    std::vector<Ref<Collider>> mainColliders;
    Ref<Collider> claw;  // reaches for the wall that the character slides along

    // Of the last physics step.
    bool colliding = false;      // a hazard
    bool touchedHazard = false;  // a hazard or a pit
    // Of the last such contact.
    bool deathPit = false;
    std::string hazardType;
    int hazardPlacedByPlayer = 0;  // a network number, or 0 for the level
    Vec3 hazardPoint;

    /// Whether the main colliders are on.
    bool enabled = false;

    void Enable();
    void Disable();
    void EnableClaw();
    void DisableClaw();

    void PassPhysicsModifier(const GameObject& touched);

private:
    int ExecutionOrder() const override { return kLate; }  // the character reads the flags before they are cleared
    void Awake() override;
    void FixedUpdate() override { colliding = touchedHazard = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void Touch(const GameObject& touched);
    void NoteHazard(const GameObject& hazard);
    void NotePit(const GameObject& pit);

    TagComparer tagComparer;
};

}  // namespace tarnwick
