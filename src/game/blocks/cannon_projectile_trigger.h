#pragma once

#include "game/blocks/animal_cannon.h"

namespace tarnwick {

/// The mouth of an animal cannon, through which passing projectiles are kicked along.
class CannonProjectileTrigger : public Component {
public:
    Ref<AnimalCannon> animalCannon;

private:
    void OnTriggerEnter(Collider& other) override {
        if (animalCannon) animalCannon->OnProjectileEnterTrigger(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (animalCannon) animalCannon->OnProjectileExitTrigger(other);
    }
};

}  // namespace tarnwick
