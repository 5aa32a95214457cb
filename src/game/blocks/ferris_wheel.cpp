/*
 * Turns the spinner and then sends the cars to where their targets on the wheel have come, so they
 * follow the rim without taking on its rotation. The way it turns lives in `clockwise`, which
 * `Act` reads for the sign of the angle and the placement guides show by their mirroring. Whatever
 * changes it calls `UpdatePlatformScales` afterwards.
 */
#include "game/blocks/ferris_wheel.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/ferris_wheel_car.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

FerrisWheel::RotationDirections FerrisWheel::RotationDirection() const {
    return clockwise ? RotationDirections::Clockwise : RotationDirections::CounterClockwise;
}

void FerrisWheel::SetRotationDirection(RotationDirections direction) {
    if (direction == RotationDirections::None) {
        Log::Error("Ferris Wheel cannot have rotation direction: None");
        return;
    }
    clockwise = direction == RotationDirections::Clockwise;
    UpdatePlatformScales();
}

void FerrisWheel::Flip(bool sprintDown) {
    MultipieceBlock::Flip(sprintDown);
    // The alternative mode counts only with sprint held and when one is set; otherwise the
    // ordinary mode decides.
    const OrientMode mode = sprintDown && orientationAlt != OrientMode::NONE ? orientationAlt : orientation;
    if (mode == OrientMode::FLIPX || mode == OrientMode::FLIPY) {
        // With the scale back at 1, a mirroring shows only in the direction of turning, and a
        // second one restores it.
        SceneObject().SetLocalScale(Vec3(1, 1, 1));
        clockwise = !clockwise;
    }
    UpdatePlatformScales();
}

std::vector<std::pair<Ref<FerrisWheelCar>, std::size_t>> FerrisWheel::Cars() const {
    std::vector<std::pair<Ref<FerrisWheelCar>, std::size_t>> cars;
    for (std::size_t i = 0; i < pieceParts.size() && i < positionTargets.size(); ++i) {
        const Ref<FerrisWheelCar> car = pieceParts[i].As<FerrisWheelCar>();
        // The index travels with the car because skipped parts leave gaps: if part 1 is marked for
        // destruction, part 2 still goes to target 2.
        if (car && !car->markedForDestruction && positionTargets[i]) cars.emplace_back(car, i);
    }
    return cars;
}

void FerrisWheel::Act(float deltaTime) {
    if (!spinnerNew) return;
    const float sign = clockwise ? -1.0f : 1.0f;
    // At 30 degrees a second, a speed modifier of 1, a mass ratio of 2 and a deltaTime of 0.02,
    // the wheel turns 0.3 degrees. It turns before the targets are read, so the cars head for
    // their new places.
    spinnerNew->Rotate(Modifiers::Instance().RotatorSpeed() * rotateSpeed * deltaTime * sign / CalculateMassRatio());
    for (const auto& [car, target] : Cars()) car->MoveTo(positionTargets[target]->Position2D(), deltaTime);
}

void FerrisWheel::Activate() {
    MultipieceBlock::Activate();
    if (!ferrisWheelSoundEvent.empty()) Audio::PostEvent(ferrisWheelSoundEvent, SceneObject());
}

void FerrisWheel::Reset() {
    MultipieceBlock::Reset();
    if (spinnerNew) spinnerNew->SetLocalRotation(0);
    for (const auto& [car, target] : Cars()) car->PutAt(positionTargets[target]->Position2D());
}

void FerrisWheel::Disable() {
    MultipieceBlock::Disable();
    Reset();
}

void FerrisWheel::EnablePlacement(bool showGuides) {
    MultipieceBlock::EnablePlacement(showGuides);
    UpdatePlatformScales();
}

void FerrisWheel::UpdatePlatformScales() {
    for (const auto& guide : placementGuides) {
        if (!guide) continue;
        const Vec3 scale = guide->SceneObject().LocalScale();
        // Taking the absolute value first lets this run any number of times: a width of -2 becomes
        // 2 when clockwise and -2 otherwise.
        guide->SceneObject().SetLocalScale(Vec3(std::abs(scale.x) * (clockwise ? 1 : -1), scale.y, scale.z));
    }
}

}  // namespace tarnwick
