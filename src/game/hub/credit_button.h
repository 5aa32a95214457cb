#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/character/character_raycaster.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;
class CreditMover;

/// A button in the hub's floor that starts the credits on every machine when a character steps onto it.
class CreditButton : public Component, public IGameEventListener, public SinksUnderCharacter {
public:
    Ref<CreditMover> creditMover;
    std::string soundEventName;
    Ref<Animator> buttonAnimator;  // bool "ButtonPressed"

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void ShowCredits();

    bool characterInsideLastFrame = false;
    bool characterInside = false;
};

}  // namespace tarnwick
