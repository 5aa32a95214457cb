/*
 * Drives a train of cars along a spline from a single distance, to which each car adds its own
 * offset. Act moves that distance on each step; every car then hands its speed to riders who left,
 * sets its follower and works out the velocity that its physics modifier carries riders with.
 * Trigger contacts gathered between two moves tell who is riding. Start, Reset and Disable put the
 * train back at distance zero, at rest and without riders.
 */
#include "game/blocks/roller_coaster_train.h"

#include "engine/animation/spline.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"

namespace tarnwick {

void RollerCoasterCar::Awake() {
    MultipiecePart::Awake();
    pms = {PhysicsModifier::Carrying({0, 0}, SceneObject())};
}

void RollerCoasterCar::OnTriggerStay(Collider& other) {
    if (!HasAny(CollisionTag::Of(other), Tag::Player)) return;
    if (const auto character = other.SceneObject().GetComponentInParent<Character>()) {
        // A character can touch the sensor with several colliders in one step, so it is listed
        // once only.
        if (std::find(riders.begin(), riders.end(), character) == riders.end()) riders.push_back(character);
    }
}

void RollerCoasterCar::SeeOffLeavingRiders() {
    // The contacts come after the steps' updates: these are the riders of the step before.
    for (const auto& rider : ridersBefore) {
        // On the earlier list but not on the newer one means gone. At a car velocity of (4, 0) and
        // a ratio of 0.5 the rider gets an impulse of (2, 0).
        if (rider && std::find(riders.begin(), riders.end(), rider) == riders.end()) {
            rider->AddImpulse(velocity * velocityInheritanceRatio, 0, false);
        }
    }
    ridersBefore = std::exchange(riders, {});
}

void RollerCoasterCar::MoveTo(float distance, float deltaTime) {
    if (!follower) return;
    // Has to come before velocity is overwritten, so that leavers get the speed of the step they
    // rode in.
    SeeOffLeavingRiders();
    const Vec2 from = SceneObject().Position2D();
    follower->SetDistance(distance);
    // Needs a deltaTime above zero. On a straight track, 0.08 units in 0.02 seconds make 4 units a
    // second.
    velocity = (follower->Position() - from) / deltaTime;
    pms.front().Carry(velocity);
}

void RollerCoasterCar::PutAt(float distance) {
    if (!follower) return;
    follower->SetDistance(distance);
    // A body only gets there with the next step: the object goes there now, so that builders see it at the station.
    SceneObject().SetPosition(follower->Position());
    SceneObject().SkipInterpolation();
    velocity = {0, 0};
    riders.clear();
    ridersBefore.clear();
    pms.front().Carry(velocity);
}

std::vector<Ref<RollerCoasterCar>> RollerCoasterTrain::Cars() const {
    std::vector<Ref<RollerCoasterCar>> cars;
    for (const auto& part : pieceParts) {
        const Ref<RollerCoasterCar> car = part.As<RollerCoasterCar>();
        if (car && !car->markedForDestruction) cars.push_back(car);
    }
    return cars;
}

void RollerCoasterTrain::Start() {
    MultipieceBlock::Start();
    ReturnToStation();
}

void RollerCoasterTrain::ReturnToStation() {
    mainDistances = 0;
    int k = 0;
    // The index counts only the cars that Cars() returns, so a car marked for destruction leaves
    // no gap. At an offset of 2.4 they stand at 0, 2.4 and 4.8.
    for (const auto& car : Cars()) car->PutAt(mainDistances + offsetAmount * static_cast<float>(k++));
}

void RollerCoasterTrain::Act(float deltaTime) {
    mainDistances += speed * deltaTime;
    int k = 0;
    for (const auto& car : Cars()) car->MoveTo(mainDistances + offsetAmount * static_cast<float>(k++), deltaTime);
}

void RollerCoasterTrain::Activate() {
    MultipieceBlock::Activate();
    if (!startSoundFxString.empty()) Audio::PostEvent(startSoundFxString, SceneObject());
}

void RollerCoasterTrain::Reset() {
    // Read before ReturnToStation sets the distance to zero, so that the stop sound is kept for a
    // train that had left.
    const bool wasOut = mainDistances != 0;
    MultipieceBlock::Reset();
    ReturnToStation();
    if (wasOut && !stopSoundFxString.empty()) Audio::PostEvent(stopSoundFxString, SceneObject());
}

void RollerCoasterTrain::Disable() {
    MultipieceBlock::Disable();
    ReturnToStation();
}

}  // namespace tarnwick
