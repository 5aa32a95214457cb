#pragma once

#include "game/blocks/multipiece_block.h"

namespace tarnwick {

class FerrisWheelCar;

/// A wheel that turns all through the run, with cars that hang level from its rim. Mirroring it reverses its way.
class FerrisWheel : public MultipieceBlock {
public:
    float rotateSpeed = 30;  // degrees a second
    bool clockwise = true;
    std::string ferrisWheelSoundEvent;
    /// On the wheel, one for each car, in the order of the parts.
    std::vector<Ref<GameObject>> positionTargets;
    /// What turns.
    Ref<GameObject> spinnerNew;

    RotationDirections RotationDirection() const override;
    void SetRotationDirection(RotationDirections direction) override;
    void Flip(bool sprintDown) override;

    /// Every part must fit.
    bool CanPlace() override { return CanPlaceWithParts(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Disable() override;
    void EnablePlacement(bool showGuides) override;

private:
    void UpdatePlatformScales();
    /// With the index of each car's target.
    std::vector<std::pair<Ref<FerrisWheelCar>, std::size_t>> Cars() const;
};

}  // namespace tarnwick
