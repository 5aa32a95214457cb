/*
 * Runs a door in one of two ways, chosen by `timed`: it either toggles at a fixed interval, or
 * opens for a character, a projectile or the network and shuts after an interval with nobody in
 * sight. Act drives both, and every change of state goes through OnTriggered. The timer is shared,
 * counting towards the next toggle in one mode and the time since the last sighting in the other.
 */
#include "game/blocks/auto_door.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/check_colliding.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/character/mod_explosion_character_force.h"
#include "game/frame/modifiers.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {
// An interval of 3 at speed 2 gives 1.5 seconds. At speed 0 it is infinite, so the timer never
// gets there and the door is not toggled by it.
float AutoDoor::EffectiveInterval() const {
    const float speed = Modifiers::Instance().PlatformMoveSpeed();
    return speed > 0 ? interval / speed : INFINITY;
}

void AutoDoor::Start() {
    ActiveBlock::Start();
    if (doorAnimator) doorAnimator->SetBool("Open", false);
    if (movementDetector) movementDetector->onCollidingCharactersUpdated = [this] { OnDetectedCharactersUpdated(); };
}

void AutoDoor::Act(float deltaTime) {
    if (timed) {
        timer += deltaTime;
        if (timer >= EffectiveInterval()) {
            OnTriggered();
            timer = 0;
        }
        return;
    }
    UpdateCharacterDetection(deltaTime);
    if (netSurrogate && netSurrogate->TriggerVal()) OnTriggeredByNetwork();
}

void AutoDoor::UpdateCharacterDetection(float deltaTime) {
    const bool seen = HasAnyCharacters();
    if (open) {
        // Each sighting starts the wait again: with an effective interval of 3, a door that last
        // saw someone at 10 s shuts at about 13 s.
        timer = seen ? 0 : timer + deltaTime;
        if (timer >= EffectiveInterval() && !seen) {
            OnTriggered();
            timer = 0;
        }
    } else if (seen) {
        OnTriggered();
        timer = 0;
    }
}

bool AutoDoor::HasAnyCharacters() const {
    if (!movementDetector || !movementDetector->collidingObject) return false;
    GameObject& touched = *movementDetector->collidingObject;
    const auto character = touched.GetComponentInParent<Character>();
    if (!character) return false;
    const auto collider = touched.GetComponent<Collider>();
    // A crouching runner who only puts a head into the beam is not seen.
    if (character->crouchingDown && collider &&
        (collider == character->hazardHeadcollider || collider == character->headCollider)) {
        if (!movementDetector->enabled) movementDetector->collidingObject = nullptr;
        return false;
    }
    // The coin grabber does not count as being seen, but a touched object without a collider of
    // its own does.
    return !collider || collider != character->coinGrabber;
}

void AutoDoor::OnTriggered() {
    open = !open;
    if (doorAnimator) doorAnimator->SetBool("Open", open);
    if (!timed && open) DisableDoorCollider();
    // A door that is not real still changes its state and animation, but silently.
    if (!real) return;
    open ? PlayOpenSound() : PlayCloseSound();
}

void AutoDoor::OnProjectileTouchedTrigger() {
    if (timed || !isActive) return;
    // Also for an open door, which a touch thus keeps open for another full interval.
    timer = 0;
    if (!open) OnTriggered();
}

void AutoDoor::OnTriggeredByNetwork() {
    // OnTriggered toggles, so without this test a trigger value that lasts for several steps would
    // shut the door again.
    if (!open) OnTriggered();
}

void AutoDoor::EnableDoorCollider() {
    if (real && doorColliderCMC && doorColliderCMC->CurrentPhase() == ColliderModeEnum::RunPhase)
        SetDoorColliderEnabled(true);
}

void AutoDoor::DisableDoorCollider() {
    if (real && doorColliderCMC && doorColliderCMC->CurrentPhase() == ColliderModeEnum::RunPhase)
        SetDoorColliderEnabled(false);
}

void AutoDoor::SetDoorColliderEnabled(bool value) {
    // The flag alone is not enough, because Enable switches the collider on without setting it.
    if (!doorCollider || (colliderEnabled == value && doorCollider->IsEnabled() == value)) return;
    colliderEnabled = value;
    doorCollider->SetEnabled(value);
    // The detector stays on while the door is shut, or nobody could open it again.
    if (!doorHazard) return;
    // Set before the routine starts, which reads it after its wait.
    doorHazardEnabled = value;
    if (value) {
        StartRoutine(DelayDoorHazard());
    } else {
        doorHazard->SetEnabled(false);
    }
}

Routine AutoDoor::DelayDoorHazard() {
    if (doorHazardDelay > 0) co_await Seconds(doorHazardDelay);
    // Uses the state wanted now, not the one at the start: with a delay of 0.2, a door shut at 1.0
    // and opened at 1.1 leaves its hazard off at 1.2.
    if (doorHazard) doorHazard->SetEnabled(doorHazardEnabled);
}

void AutoDoor::PushOutCharacters() {
    if (!real || !doorCollider) return;
    for (const auto& character : Character::GetCharactersInCollider(*doorCollider)) {
        // Only the machine with authority moves a character, and the mark stops a second door from
        // pushing it in the same frame.
        if (character->HasAuthority() && !character->pushedByDoorThisFrame) PushOutCharacter(*character);
    }
}

void AutoDoor::PushOutCharacter(Character& character) {
    if (!pushOutPointLeft) return;
    const GameObject& self = SceneObject();
    const float side = pushOutPointLeft->LocalPosition().x >= 0 ? 1.0f : -1.0f;
    // Points out of the door on the marker's side; a mirrored piece, with a negative x scale,
    // turns it round.
    const Vec2 normal = side * self.Right() * self.LocalScale().x;
    // A door that lies more flat than upright pushes nobody.
    if (std::abs(normal.y) >= 0.5f) return;
    const Vec2 at = character.SceneObject().Position2D();
    // Below 0 the character is inside. With normal (-1, 0) and the marker at x = 4, one at 4.3 has
    // depth -0.3 and is put back to 4.0; one at 3.5 has 0.5 and stays.
    const float depth = Dot(normal, at - pushOutPointLeft->Position2D());
    if (depth >= 0) return;
    character.PositionCharacter(WithZ(at - normal * depth, character.SceneObject().Position().z), false);
    character.pushedByDoorThisFrame = true;
}

void AutoDoor::PlayOpenSound() {
    Audio::PostEvent(timed ? "SFX_Pieces_Automatic_Door_Open" : "SFX_Pieces_OneWayDoor_Open", SceneObject());
}

void AutoDoor::PlayCloseSound() {
    Audio::PostEvent(timed ? "SFX_Pieces_Automatic_Door_Close" : "SFX_Pieces_OneWayDoor_Close", SceneObject());
}

void AutoDoor::Reset() {
    ActiveBlock::Reset();
    timer = 0;
    // The old state is needed below, as only a door that really was open makes the closing sound.
    const bool wasOpen = std::exchange(open, false);
    if (doorAnimator) doorAnimator->SetBool("Open", false);
    if (wasOpen && real) PlayCloseSound();
}

void AutoDoor::Enable() {
    ActiveBlock::Enable();
    real = true;
    if (!open && doorCollider) doorCollider->SetEnabled(true);
}

void AutoDoor::Disable() {
    ActiveBlock::Disable();
    real = false;
}

void AutoDoor::Pause() {
    ActiveBlock::Pause();
    if (doorAnimator) doorAnimator->speed = 0;
}

void AutoDoor::Unpause() {
    ActiveBlock::Unpause();
    if (doorAnimator) doorAnimator->speed = 1;
}

void AutoDoor::Tint() {
    // The base tints first, so that it cannot overwrite the grey given to the beam below.
    ActiveBlock::Tint();
    if (timed || beamArtSpriteIndex < 0 || beamArtSpriteIndex >= static_cast<int>(artSprites.size())) return;
    const bool held = pickedUp || (parentPiece && parentPiece->pickedUp);
    if (!held && hoveredCursors.empty()) return;
    if (const auto& beam = artSprites[beamArtSpriteIndex]) beam->color = colors::kGrey;
}

bool DoorProjectileTrigger::CanTouchTrigger(const Collider& collider) {
    // While projectiles explode, the force of the explosion must not count as a touch.
    return !(Modifiers::Instance().ProjectilesExplode() && collider.GetComponentInParent<ModExplosionCharacterForce>());
}

void DoorProjectileTrigger::OnTriggerStay(Collider& other) {
    // Runners are the detector's to see, on its side alone.
    if (!door || HasAny(CollisionTag::Of(other.SceneObject()), Tag::Player)) return;
    if (CanTouchTrigger(other)) door->OnProjectileTouchedTrigger();
}

}  // namespace tarnwick
