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
    if (!PlacementGuides.empty() && PlacementGuides.front()) {
        placementIndicatorInitialScale = std::abs(PlacementGuides.front()->SceneObject().LocalScale().x);
    }
}

void RotateBlock::Start() {
    ActiveBlock::Start();
    Degrees = std::abs(Degrees);
    rb = GetComponent<Rigidbody>();
    if (Spinner) rbSpinner = Spinner->GetComponent<Rigidbody>();
}

RotateBlock::RotationDirections RotateBlock::RotationDirection() const {
    return Clockwise ? RotationDirections::Clockwise : RotationDirections::CounterClockwise;
}

void RotateBlock::SetRotationDirection(RotationDirections direction) {
    if (direction == RotationDirections::None) {
        Log::Error("Rotating block cannot have rotation direction: None");
        return;
    }
    Clockwise = direction == RotationDirections::Clockwise;
    UpdatePlacementGuides();
}

void RotateBlock::Flip(bool sprintDown) {
    ActiveBlock::Flip(sprintDown);
    const OrientMode mode = sprintDown && OrientationAlt != OrientMode::NONE ? OrientationAlt : Orientation;
    if (mode != OrientMode::FLIPX && mode != OrientMode::FLIPY) return;
    SceneObject().SetLocalScale(Vec3(1, 1, 1));
    Clockwise = !Clockwise;
    UpdatePlacementGuides();
}

Placeable::ModifierList RotateBlock::GetPhysicsModifier() {
    if (IsAnchor) return ActiveBlock::GetPhysicsModifier();
    PhysicsModifier& turn = pms.front();
    turn.Direction = SceneObject().Position2D();
    turn.Magnitude = Turning() ? Modifiers::Instance().RotatorSpeed() * RotateSpeed * Sign() / calculateMassRatio() : 0;
    return pms;
}

Placeable::ModifierList RotateBlock::GetPhysicsModifiers() {
    if (IsAnchor) return ActiveBlock::GetPhysicsModifiers();
    return GetPhysicsModifier();
}

void RotateBlock::Act(float deltaTime) {
    if (rotateAmt == 0) rotateTime += deltaTime;
    if (rotateTime < Interval) return;

    const float massRatio = IsAnchor ? 1 : calculateMassRatio();
    float step = Modifiers::Instance().RotatorSpeed() * RotateSpeed * deltaTime * Sign() / massRatio;
    if (rotateAmt + std::abs(step) > Degrees) {
        step = Sign() * (Degrees - rotateAmt);
        rotateAmt = Degrees;
    } else {
        rotateAmt += std::abs(step);
    }
    Turn(step);
    if (rotateAmt >= Degrees) rotateTime = rotateAmt = 0;

    soundTimer += deltaTime;
    if (real && soundTimer > soundTimerInterval && !disabled && !RotationSoundEvent.empty() && !ConstantSound) {
        Audio::PostEvent(RotationSoundEvent, SceneObject());
        soundTimer = 0;
    }
}

void RotateBlock::Turn(float step) {
    if (!IsAnchor || !Spinner) {
        if (rb) {
            rb->MoveRotation(SceneObject().Rotation() + step);
        } else {
            SceneObject().Rotate(step);
        }
    } else if (rbSpinner && !ParentPiece) {
        Spinner->SetRotation(Spinner->Rotation() + step);
    } else {
        Spinner->Rotate(step);
    }
    if (counterRotateHolder) counterRotateHolder->Rotate(-step);
}

void RotateBlock::Activate() {
    ActiveBlock::Activate();
    if (ConstantSound && !RotationSoundEvent.empty() && !disabled) Audio::PostEvent(RotationSoundEvent, SceneObject());
}

void RotateBlock::Reset() {
    ActiveBlock::Reset();
    rotateTime = rotateAmt = 0;
    if (IsAnchor && Spinner) {
        Spinner->SetLocalRotation(0);
    } else {
        SceneObject().SetRotation(OriginalRotation);
        // A turn that the last step of the run asked for would otherwise still be made.
        if (rb) rb->MoveRotation(OriginalRotation);
    }
    if (counterRotateHolder) counterRotateHolder->SetRotation(SceneObject().Rotation());
}

void RotateBlock::UpdatePlacementGuides() {
    const float s = placementIndicatorInitialScale;
    for (const auto& guide : PlacementGuides) {
        if (guide) guide->SceneObject().SetLocalScale(Vec3(s * (Clockwise ? -1 : 1), s, s));
    }
    if (!counterRotateHolder) return;
    counterRotateHolder->SetLocalScale(Vec3(Clockwise ? 1 : -1, 1, 1));
    if (const auto spin = counterRotateHolder->GetComponent<SpinObject>()) spin->Clockwise = Clockwise;
}

void RotateBlock::ShowSpinner(bool shown) {
    if (!Spinner) return;
    for (const auto& sprite : Spinner->GetComponentsInChildren<SpriteRenderer>()) sprite->SetEnabled(shown);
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
    for (const auto& guide : PlacementGuides) {
        if (guide) guide->SceneObject().SetLocalScale(Vec3(s, s, s));
    }
    Reset();
}

}  // namespace tarnwick
