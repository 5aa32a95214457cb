/*
 * Switches a character's colliders, layers and rays as its state changes, and finds who is above
 * or below it. DeadColliderSwitch swaps the living parts for the dead collider, while
 * SetPlayerPlayerColliders picks the shape that meets other characters and then refreshes the
 * layers. Those layers decide what GetCharactersInCollider can find, and so what the stomping and
 * standing tests answer. The stomping test in turn can hold back the standing shape. Collisions
 * ignored for a time are gathered in ignoredCollisions and restored together.
 */
#include "engine/core/collections.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/character/character.h"
#include "game/character/character_raycaster.h"
#include "game/character/check_colliding_player.h"
#include "game/core/layers.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

constexpr float kForcedCrouchTime = 0.75f;

void SwitchBodyPart(CheckCollidingPlayer& part, Collider& trigger, bool on) {
    if (on) {
        part.Enable();
    } else {
        part.Disable();
    }
    trigger.SetEnabled(on);
}

// Skips the asking character, whose own colliders may lie in the sensor, and those still unpicked.
// With several inside, the first one found wins.
Ref<Character> OtherPlayedCharacterIn(const Collider& sensor, const Character& asking) {
    for (const auto& character : Character::GetCharactersInCollider(sensor)) {
        if (character != &asking && character->nonLocalColliderMode != Character::NonLocalColliderMode::Unpicked) {
            return character;
        }
    }
    return nullptr;
}

// Inactive colliders are included so that a shape switched on later, such as the crouching or dead
// one, passes through as well. The three ray fans go off as a whole, so while passing they detect
// nothing else either.
void SetPassingThrough(const Character& character, const std::vector<Ref<Collider>>& others, bool passing) {
    for (const auto& fan : {character.leftRay, character.rightRay, character.feet}) fan->SetEnabled(!passing);
    for (const auto& own : character.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        for (const auto& other : others) {
            if (other) Physics::IgnoreCollision(*own, *other, passing);
        }
    }
}

}  // namespace

void Character::UpperBodyEnable(bool on) { SwitchBodyPart(*upperBodyCollider, *upperBodyTrigger, on); }

void Character::LowerBodyEnable(bool on) { SwitchBodyPart(*lowerBodyCollider, *lowerBodyTrigger, on); }

// Here enabled means dead, hence the negation for the living parts. The feet return to their
// living position only on the way back, and resetPosition counts only on the way into death.
void Character::DeadColliderSwitch(bool enabled, bool resetPosition) {
    UpperBodyEnable(!enabled);
    LowerBodyEnable(!enabled);
    feedColliderDeadPosition = enabled;
    if (enabled) {
        feetPhysicsCollider->Disable();
    } else {
        feetPhysicsCollider->Enable();
        feet->SceneObject().SetLocalPosition(feetPositionAlive);
    }
    deadCollider->SetEnabled(enabled);
    if (enabled && resetPosition) deadCollider->SceneObject().SetLocalPosition(WithZ(deadColliderInitialPosition));
}

// Sets the fans' own raycastEnabled flag, whereas SetPassingThrough calls SetEnabled on the same
// three.
void Character::SetRaycastsEnabled(bool on) {
    for (const auto& fan : {leftRay, rightRay, feet}) fan->raycastEnabled = on;
}

void Character::SetPlayerPlayerColliders(bool on, ColliderStates state) {
    // The crouching collider is also the lower half of the standing one, whose top cannot grow into somebody's feet.
    const bool standing = on && state == ColliderStates::Standing;
    GameObject& top = playerPlayerCollider->SceneObject();
    // Being stomped only stops the top from switching on; a top that is already active stays. One
    // held back here needs another call once the head is free.
    top.SetActive(standing && (top.ActiveSelf() || !IsBeingStomped()));
    playerPlayerColliderCrouch->SceneObject().SetActive(on && state != ColliderStates::Dead);
    playerPlayerColliderDead->SceneObject().SetActive(on && state == ColliderStates::Dead);

    SetNonLocalColliderMode(WantedColliderMode(), CollidesWithPlayers());
}

void Character::SetNonLocalColliderMode(NonLocalColliderMode mode, bool collidesWithPlayers) {
    const bool local = mode == NonLocalColliderMode::PickedLocal && !sitting;
    const int layer = local ? layers::kPlayer : layers::kNonLocalPlayer;
    // The layer is compared too because sitting changes it without changing the mode: a picked
    // local character that sits down moves to the non-local layer.
    if (mode == nonLocalColliderMode && collidesWithPlayers == playerCollisionMode && layer == SceneObject().Layer()) {
        return;
    }
    nonLocalColliderMode = mode;
    playerCollisionMode = collidesWithPlayers;

    // This overwrites the layer of the children, so the special layers below must be set after it.
    SetLayerRecursively(layer);
    if (local) {
        headCollider->SceneObject().SetLayer(layers::kPlayerNoTrigger);
        hazardHeadcollider->SceneObject().SetLayer(layers::kPlayerNoTrigger);
        coinGrabber->SceneObject().SetLayer(layers::kItemTrigger);
    }
    // Past this point the player colliders get the layer that GetCharactersInCollider searches. A
    // non-local character that does not collide with players keeps them on the non-local layer,
    // and so is not found there.
    if (mode == NonLocalColliderMode::Unpicked || !collidesWithPlayers) return;
    for (const auto& collider : {playerPlayerCollider, playerPlayerColliderCrouch, playerPlayerColliderDead}) {
        collider->SceneObject().SetLayer(layers::kPlayerOnlyPhysics);
    }
}

// The position sent by the command already contains the offset, so it must not be added a second
// time.
void Character::PositionCharacter(Vec3 position, bool groundScaleOffset) {
    if (groundScaleOffset) position += SpawnFeetOffset();
    previousPosition = position;
    positionSmoother->Teleport(position);
    SceneObject().SetRotation(0);
    if (HasAuthority()) cmdPositionCharacter(position);
}

Vec3 Character::SpawnFeetOffset() {
    const Modifiers& rules = Modifiers::Instance();
    // At the first listed scale the offset is 0.43; at a scale larger by 0.5 it is 0.43 + 0.15 =
    // 0.58.
    return {0, 0.43f + 0.3f * (rules.CharacterScale() - rules.characterScales.front()), 0};
}

void Character::ClearVelocity() { chrRigidBody->SetVelocity({0, 0}); }

// Clears held directions, timers and the remembered velocities, so that nothing from before
// carries on, and leaves the character off the ground in a forced jump.
void Character::ResetPhysicsVariablesForCannon() {
    ClearVelocity();
    canJump = onWall = loGravity = sprint = false;
    onGround = false;
    jumping = forcedJump = true;
    airJumps = 0;
    preJumpGraceTimer = gravityTransitionTime = timeSinceJump = wallStickTimer = 0;
    left = right = leftResponseTime = rightResponseTime = 0;
    previousVX = previousVY = previousPreviousVX = previousPreviousVY = 0;
}

void Character::ForceCrouchCommand() {
    forceCrouchTimer = kForcedCrouchTime;
    UpperBodyEnable(false);
    SetAnimState(SecondaryAnimState::CROUCH);
}

std::vector<Ref<Character>> Character::GetCharactersInCollider(const Collider& collider) {
    const QueryFilter bodies{MaskOf(layers::kPlayer, layers::kPlayerOnlyPhysics), false};
    std::vector<Ref<Character>> characters;
    // One character can be met through several of its colliders; AddUnique lists it once.
    for (const auto& found : Physics::OverlapCollider(collider, bodies)) {
        if (const auto character = found->GetComponentInParent<Character>()) AddUnique(characters, character);
    }
    return characters;
}

bool Character::IsBeingStomped() const { return OtherPlayedCharacterIn(*headCollider, *this) != nullptr; }

// Needs at least one main collider in the feet, since only the first is asked.
Ref<Character> Character::StandingOnCharacter() const {
    return OtherPlayedCharacterIn(*feetPhysicsCollider->mainColliders.at(0), *this);
}

// Follows the stack down to its lowest character: with A on B on C, A gets C. Standing on nobody,
// it returns itself. If two overlap so that each seems to stand on the other, the repeat ends the
// loop.
Ref<Character> Character::StandingOnCharacterNested() {
    std::vector<Ref<Character>> stack{this};
    while (const auto below = stack.back()->StandingOnCharacter()) {
        if (!AddUnique(stack, below)) break;
    }
    return stack.back();
}

// Repeated calls add to the list, and one clearing undoes them all.
void Character::TemporaryIgnoreCollision(const std::vector<Ref<Collider>>& colliders) {
    SetPassingThrough(*this, colliders, true);
    for (const auto& collider : colliders) AddUnique(ignoredCollisions, collider);
}

void Character::ClearTemporaryIgnoreCollisions() {
    // The fans are switched on again even when the list is empty.
    SetPassingThrough(*this, std::exchange(ignoredCollisions, {}), false);
}

}  // namespace tarnwick
