#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;
class CheckColliding;
class Collider;
class ColliderModeControl;

/// A door in two kinds. The timed one opens and shuts by itself at a fixed pace; the one-way door opens when its
/// detector sees a runner or something touches its projectile trigger, and shuts once nobody has been seen for a
/// while. Its clip switches the solid part and pushes out whoever the closing door catches. Every machine runs its
/// own copy from what its own physics reports.
class AutoDoor : public ActiveBlock {
public:
    Ref<Collider> doorCollider;
    /// Switches the door collider by phase.
    Ref<ColliderModeControl> doorColliderCMC;
    /// Bool "Open".
    Ref<Animator> doorAnimator;
    /// Seconds between switches, or before a one-way door shuts, at platform speed 1.
    float interval = 2;
    float timer = 0;
    bool open = false;
    /// It is a working door of the level, not one switched off.
    bool real = true;
    bool colliderEnabled = true;
    /// Caught characters are put onto the upright plane through this point, on its side.
    Ref<GameObject> pushOutPointLeft;
    bool timed = true;
    /// The one-way door's eye for runners.
    Ref<CheckColliding> movementDetector;
    /// In ArtSprites: the detector's beam, which keeps its colour under the tints of being held.
    int beamArtSpriteIndex = -1;
    /// Optional: what hurts in the shut door. It is armed `DoorHazardDelay` seconds after the door collider comes on,
    /// if the door is still meant to be shut then, and disarmed the moment the collider goes off.
    Ref<Collider> doorHazard;
    float doorHazardDelay = 0;  // seconds
    bool doorHazardEnabled = false;

    void OnTriggered();
    void OnProjectileTouchedTrigger();
    void OnTriggeredByNetwork();
    void UpdateCharacterDetection(float deltaTime);
    bool HasAnyCharacters() const;
    void OnDetectedCharactersUpdated() { UpdateCharacterDetection(0); }

    // The door's clip calls these.
    void EnableDoorCollider();
    void DisableDoorCollider();
    void PushOutCharacters();
    void PushOutCharacter(Character& character);
    void PlayOpenSound();
    void PlayCloseSound();

    void SetDoorColliderEnabled(bool value);

    void Tint() override;
    void Disable() override;
    void Enable() override;
    void Act(float deltaTime) override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;

protected:
    void Start() override;

private:
    float EffectiveInterval() const;
    Routine DelayDoorHazard();
};

/// The trigger through which projectiles, and the marks that shots leave, open a one-way door.
class DoorProjectileTrigger : public Component {
public:
    Ref<AutoDoor> door;

    /// While shots explode, their blasts do not count.
    static bool CanTouchTrigger(const Collider& collider);

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace tarnwick
