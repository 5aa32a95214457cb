#pragma once

#include "game/blocks/multipiece_block.h"
#include "game/blocks/multipiece_part.h"

namespace tarnwick {

class Character;
class SplineFollower;

/// A car of the roller coaster: its follower stands it on the track, and it carries its riders at the speed it went.
/// A rider who jumps or falls off takes that speed along.
class RollerCoasterCar : public MultipiecePart {
public:
    Ref<SplineFollower> follower;
    /// Of the car's speed that a leaving rider keeps.
    float velocityInheritanceRatio = 1;

    /// Takes it to `distance` along the track during the coming step.
    void MoveTo(float distance, float deltaTime);
    /// Puts it there at once, at rest.
    void PutAt(float distance);
    Vec2 Velocity() const { return velocity; }

    ModifierList GetPhysicsModifier() override { return pms; }
    ModifierList GetPhysicsModifiers() override { return pms; }

protected:
    void Awake() override;
    /// Whoever touches the sensor over its seats rides it.
    void OnTriggerStay(Collider& other) override;

private:
    /// Hands the car's speed to those who were on it in the step before and are no longer.
    void SeeOffLeavingRiders();

    Vec2 velocity;
    ModifierList pms;
    std::vector<Ref<Character>> riders, ridersBefore;
};

/// The fair's coaster: a train of evenly spaced cars that goes round its track while players run, and waits at its
/// station, the start of the track, while they build. Its lead car, the last one, runs down whoever is in its way.
class RollerCoasterTrain : public MultipieceBlock {
public:
    /// One for each car, from the last car to the lead one.
    std::vector<Ref<SplineFollower>> carPositions;
    /// Along the track from one car to the next.
    float offsetAmount = 2.4f;
    /// How far along the track the last car is.
    float mainDistances = 0;
    /// Units a second.
    float speed = 4;
    std::string startSoundFxString;
    std::string stopSoundFxString;

    bool CanPlace() override { return CanPlaceWithParts(); }
    void Act(float deltaTime) override;
    void Activate() override;
    void Reset() override;
    void Disable() override;

protected:
    void Start() override;

private:
    std::vector<Ref<RollerCoasterCar>> Cars() const;
    void ReturnToStation();
};

}  // namespace tarnwick
