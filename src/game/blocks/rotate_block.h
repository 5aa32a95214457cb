#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Rigidbody;

/// Waits, turns by a fixed angle, and waits again, carrying what stands on it round its middle. Mirroring it reverses
/// its way instead of mirroring it.
class RotateBlock : public ActiveBlock {
public:
    /// Of one turn.
    float degrees = 90;
    float rotateSpeed = 120;  // degrees a second
    /// Before each turn.
    float interval = 1.5f;  // seconds
    bool clockwise = true;
    /// It stays still and turns its Spinner instead.
    bool isAnchor = false;
    Ref<GameObject> spinner;
    std::string rotationSoundEvent;
    /// The sound plays once, as the run starts, instead of while it turns.
    bool constantSound = false;
    /// Turns the other way, so that its art stays upright.
    Ref<GameObject> counterRotateHolder;

    RotationDirections RotationDirection() const override;
    void SetRotationDirection(RotationDirections direction) override;
    void Flip(bool sprintDown) override;
    ModifierList GetPhysicsModifier() override;
    ModifierList GetPhysicsModifiers() override;
    bool Turning() const { return isActive && rotateTime >= interval; }

    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void EnablePlacement(bool showGuides) override;
    void Enable() override;
    void Disable() override;

protected:
    void Awake() override;
    void Start() override;

private:
    float Sign() const { return clockwise ? -1.0f : 1.0f; }
    void Turn(float step);
    void UpdatePlacementGuides();
    void ShowSpinner(bool shown);

    float rotateTime = 0;
    float rotateAmt = 0;
    bool real = false;
    float placementIndicatorInitialScale = 1;
    float soundTimer = 0;
    static constexpr float soundTimerInterval = 0.2f;
    ModifierList pms;
    Ref<Rigidbody> rb, rbSpinner;
};

}  // namespace tarnwick
