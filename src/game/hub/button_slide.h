#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/character/character_raycaster.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;
class CharacterCounter;
class Localize;
class Rigidbody;

/// The big button in the tree house's floor that switches the game mode. It sinks under whoever stands on it and
/// springs back; landing on it, and not walking across, is a press. Locked, it neither moves nor counts.
class ButtonSlide : public Component, public IGameEventListener, public SinksUnderCharacter {
public:
    float slideDistance = 0.35f;
    float triggerDistance = 0.2f;
    float pushDownVelocityTrigger = -4;  // units per second: the lander must come down faster than this
    float resetTime = 0.6f;
    float sinkSpeed = 2.5f;  // units per second under a load
    float riseSpeed = 1.5f;  // units per second when free
    Ref<CharacterCounter> characterCounter;
    Ref<Animator> lockoutButtonSign;  // bool "LockedOut"
    /// Says why the button is locked, while it is, in place of how to press it.
    Ref<Localize> lockReason;
    Ref<GameObject> switchHint;
    Ref<Rigidbody> rb;

    bool Locked() const { return locked; }
    bool triggeredThisFrame = false;
    bool withAudio = false;

    void Lock();
    void Unlock();
    void SimulatePress(bool hasAudio);
    /// How far down it is, from 0 to 1.
    float Depth() const;
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void CheckPress();

    bool locked = false;
    Ref<class Character> lander;  // came down onto the plate and has not pressed yet
    /// Pressed, and still on the plate and not rising: one landing is one press, however long its fall goes on.
    std::vector<Ref<class Character>> pressedBy;
    float timer = 0;
    Vec3 initialPosition;
};

}  // namespace tarnwick
