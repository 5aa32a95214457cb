/*
 * Turns a block, or only its spinner when it is an anchor, by a fixed angle after each wait. Act
 * runs the cycle on two counters: rotateTime fills up to the interval, then rotateAmt fills up to
 * the angle, and both go back to zero. For a block that turns itself, the physics modifier reports
 * the same turning rate that Act uses, so riders keep pace with it. The direction lives in one
 * flag, which flips and direction changes set and the placement guides show.
 */
#include "game/blocks/rotate_block.h"

#include "engine/audio/audio.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/spin_object.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void RotateBlock::Awake() {
    ActiveBlock::Awake();
    pms = {{PhysicsModifier::ModType::Rotation, 0, SceneObject().Position2D(), SceneObject()}};
    if (!placementGuides.empty() && placementGuides.front()) {
        placementIndicatorInitialScale = std::abs(placementGuides.front()->SceneObject().LocalScale().x);
    }
}

void RotateBlock::Start() {
    ActiveBlock::Start();
    // The direction comes from clockwise alone, and Act compares this angle with a rotateAmt that
    // is never negative, so the sign is dropped.
    degrees = std::abs(degrees);
    rb = GetComponent<Rigidbody>();
    if (spinner) rbSpinner = spinner->GetComponent<Rigidbody>();
}

RotateBlock::RotationDirections RotateBlock::RotationDirection() const {
    return clockwise ? RotationDirections::Clockwise : RotationDirections::CounterClockwise;
}

void RotateBlock::SetRotationDirection(RotationDirections direction) {
    // None is refused and the present direction stays, since the flag can hold only two ways.
    if (direction == RotationDirections::None) {
        Log::Error("Rotating block cannot have rotation direction: None");
        return;
    }
    clockwise = direction == RotationDirections::Clockwise;
    UpdatePlacementGuides();
}

void RotateBlock::Flip(bool sprintDown) {
    ActiveBlock::Flip(sprintDown);
    // The alternate mode counts only with sprint held and when the block has one; otherwise the
    // normal mode decides.
    const OrientMode mode = sprintDown && orientationAlt != OrientMode::NONE ? orientationAlt : orientation;
    if (mode != OrientMode::FLIPX && mode != OrientMode::FLIPY) return;
    // Puts the scale back to one whatever the base flip did to it, so that a mirroring shows only
    // as a reversed direction.
    SceneObject().SetLocalScale(Vec3(1, 1, 1));
    clockwise = !clockwise;
    UpdatePlacementGuides();
}

Placeable::ModifierList RotateBlock::GetPhysicsModifier() {
    if (isAnchor) return ActiveBlock::GetPhysicsModifier();
    PhysicsModifier& turn = pms.front();
    turn.direction = SceneObject().Position2D();
    // Zero during the wait, so riders are moved only while the block turns. Clockwise with a
    // rotator speed of 1, a rotateSpeed of 120 and a mass ratio of 2 gives -60 degrees a second.
    turn.magnitude = Turning() ? Modifiers::Instance().RotatorSpeed() * rotateSpeed * Sign() / CalculateMassRatio() : 0;
    return pms;
}

Placeable::ModifierList RotateBlock::GetPhysicsModifiers() {
    if (isAnchor) return ActiveBlock::GetPhysicsModifiers();
    return GetPhysicsModifier();
}

void RotateBlock::Act(float deltaTime) {
    // The wait is counted only between turns. During one, rotateAmt is above zero and rotateTime
    // stays past the interval, which also keeps Turning() true.
    if (rotateAmt == 0) rotateTime += deltaTime;
    if (rotateTime < interval) return;

    const float massRatio = isAnchor ? 1 : CalculateMassRatio();
    float step = Modifiers::Instance().RotatorSpeed() * rotateSpeed * deltaTime * Sign() / massRatio;
    // The last step is cut to land exactly on the angle, so no error builds up from turn to turn.
    // At 89 of 90 degrees, a step of 2.4 becomes 1.
    if (rotateAmt + std::abs(step) > degrees) {
        step = Sign() * (degrees - rotateAmt);
        rotateAmt = degrees;
    } else {
        rotateAmt += std::abs(step);
    }
    Turn(step);
    if (rotateAmt >= degrees) rotateTime = rotateAmt = 0;

    // Reached only while turning, so the timer stands still during the wait, and the sound repeats
    // no sooner than 0.2 seconds after the last one.
    soundTimer += deltaTime;
    if (real && soundTimer > soundTimerInterval && !disabled && !rotationSoundEvent.empty() && !constantSound) {
        Audio::PostEvent(rotationSoundEvent, SceneObject());
        soundTimer = 0;
    }
}

void RotateBlock::Turn(float step) {
    if (!isAnchor || !spinner) {
        if (rb) {
            rb->MoveRotation(SceneObject().Rotation() + step);
        } else {
            SceneObject().Rotate(step);
        }
    } else if (rbSpinner && !parentPiece) {
        spinner->SetRotation(spinner->Rotation() + step);
    } else {
        spinner->Rotate(step);
    }
    if (counterRotateHolder) counterRotateHolder->Rotate(-step);
}

void RotateBlock::Activate() {
    ActiveBlock::Activate();
    if (constantSound && !rotationSoundEvent.empty() && !disabled) Audio::PostEvent(rotationSoundEvent, SceneObject());
}

void RotateBlock::Reset() {
    ActiveBlock::Reset();
    rotateTime = rotateAmt = 0;
    if (isAnchor && spinner) {
        spinner->SetLocalRotation(0);
    } else {
        SceneObject().SetRotation(originalRotation);
        // A turn that the last step of the run asked for would otherwise still be made.
        if (rb) rb->MoveRotation(originalRotation);
    }
    // Lines the holder up with the block again, which clears the opposite turns it has gathered
    // during the run.
    if (counterRotateHolder) counterRotateHolder->SetRotation(SceneObject().Rotation());
}

void RotateBlock::UpdatePlacementGuides() {
    const float s = placementIndicatorInitialScale;
    for (const auto& guide : placementGuides) {
        // Built from the absolute size taken in Awake rather than from the present scale, so
        // repeated calls neither shrink the guide nor flip it back. A negative x mirrors it for
        // clockwise.
        if (guide) guide->SceneObject().SetLocalScale(Vec3(s * (clockwise ? -1 : 1), s, s));
    }
    if (!counterRotateHolder) return;
    counterRotateHolder->SetLocalScale(Vec3(clockwise ? 1 : -1, 1, 1));
    if (const auto spin = counterRotateHolder->GetComponent<SpinObject>()) spin->clockwise = clockwise;
}

void RotateBlock::ShowSpinner(bool shown) {
    if (!spinner) return;
    for (const auto& sprite : spinner->GetComponentsInChildren<SpriteRenderer>()) sprite->SetEnabled(shown);
}

void RotateBlock::EnablePlacement(bool showGuides) {
    ActiveBlock::EnablePlacement(showGuides);
    UpdatePlacementGuides();
}

void RotateBlock::Enable() {
    ActiveBlock::Enable();
    real = true;
    ShowSpinner(true);
    UpdatePlacementGuides();
}

void RotateBlock::Disable() {
    ActiveBlock::Disable();
    ShowSpinner(false);
    const float s = placementIndicatorInitialScale;
    for (const auto& guide : placementGuides) {
        if (guide) guide->SceneObject().SetLocalScale(Vec3(s, s, s));
    }
    Reset();
}

}  // namespace tarnwick
