#pragma once

#include "game/blocks/travelling_carrier.h"

namespace tarnwick {

class Character;
class CheckColliding;
class Collider;

/// A train that pulls out along its line when a run starts and carries whoever rides its roofs. Its solid boxes
/// exist only while it runs, and after a new attempt it stands for three seconds before it sets off again.
class MetroTrainMove : public TravellingCarrier {
public:
    Ref<tarnwick::Animator> metroTrainAnimator;
    /// Every collider of the train's body, inactive ones too, gathered at its start.
    std::vector<Ref<Collider>> colliders;

    void Activate() override;
    void Reset() override;
    Wait TimeToWaitForResetReactivation() override { return Seconds(3); }
    void HandleEvent(GameEvent& e) override;

protected:
    Ref<tarnwick::Animator> Travel() const override { return metroTrainAnimator; }
    void Start() override;
    void OnDestroy() override;

private:
    void SwitchBoxes(bool on);
};

/// A wagon of the train: whoever jumps or falls off it keeps the train's speed.
class MetroTrainWagon : public Component {
public:
    Ref<MetroTrainMove> metroMove;
    /// Tracks every character touching the wagon.
    Ref<CheckColliding> checkColliding;
    float velocityInheritanceRatio = 1;

protected:
    void FixedUpdate() override;

private:
    std::vector<Ref<Character>> characterOnWagonLastFrame;
    std::vector<Ref<Character>> leavingWagonChars;
};

}  // namespace tarnwick
