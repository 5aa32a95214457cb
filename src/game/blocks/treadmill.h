#pragma once

#include <array>

#include "game/blocks/multipiece_block.h"

namespace tarnwick {

class Animator;
class Collider;
class Rigidbody;

/// A belt of treads that runs round a flat oval during play, carrying what stands on it. Its top runs towards -x, or
/// +x when mirrored, and it slows with its load.
class Treadmill : public MultipieceBlock {
public:
    /// Parameters "TreadmillOn" and "Reset".
    Ref<Animator> treadmillAnimator;
    /// The frame's collider, which the treads pass through.
    Ref<Collider> largeCollider;
    std::string treadmillSoundEvent;
    /// Half the height of the track, and the radius of its ends.
    float innerRadius = 0.25f;
    float fullRevolutionTime = 5;  // seconds

    ModifierList GetPhysicsModifier() override { return GetPhysicsModifiers(); }
    ModifierList GetPhysicsModifiers() override;
    /// What rests on the frame weighs on the belt too.
    float GetTotalMass() override;
    /// The belt back at its start.
    void ResetPartPositions();
    bool Running() const { return animationOn; }
    float BeltPosition() const { return animationTimestamp; }

    /// Every part must fit.
    bool CanPlace() override { return CanPlaceWithParts(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Pause() override { animationSpeed = 0; }
    void Unpause() override;
    void Enable() override;
    void Disable() override;
    void EnablePlacement(bool showGuides) override;

protected:
    void Awake() override;

private:
    void IgnoreLargeCollider();
    void UpdatePartPositions(bool moveBodies);
    /// `t` runs once round the track from 0 to 1.
    void SetPartTransform(float t, float baseAngle, Ref<Rigidbody> body, bool moveBodies);

    float animationSpeed = 1;
    bool animationOn = false;
    float animationTimestamp = 0;
    float massSpeedRatio = 1;
    std::array<Vec2, 8> colliderPositions;
    static constexpr std::array<float, 8> colliderAngles{0, 0, 0, 90, 180, 180, 180, 270};
    std::vector<Ref<Rigidbody>> partsRB;
    ModifierList pms;
};

}  // namespace tarnwick
