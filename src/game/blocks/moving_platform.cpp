#include "game/blocks/moving_platform.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

constexpr float kLegTolerance = 1e-4f;

}  // namespace

void MovingPlatform::Awake() {
    ActiveBlock::Awake();
    startPos = SceneObject().Position2D();
    UpdateMoveDir();
    pms = {{PhysicsModifier::ModType::BaseMotion, Modifiers::Instance().PlatformMoveSpeed() * moveSpeed, moveDir,
            SceneObject()}};
}

void MovingPlatform::Start() {
    ActiveBlock::Start();
    animator = GetComponentInChildren<Animator>();
    startPos = SceneObject().Position2D();
    rb = GetComponent<Rigidbody>();
}

void MovingPlatform::UpdateMoveDir() { moveDir = Normalized(Direction(SceneObject().Rotation() + moveAngle)); }

void MovingPlatform::Place(int playerNumber, bool sendEvent, bool force) {
    ActiveBlock::Place(playerNumber, sendEvent, force);
    startPos = SceneObject().Position2D();
    UpdateMoveDir();
}

void MovingPlatform::Act(float deltaTime) {
    // Sums of steps fall short by a rounding error, which would cost a step of a few micrometres at each end.
    if (amountMoved >= maxDistance - kLegTolerance) {
        amountMoved = 0;
        moveDir = -moveDir;
    }
    float step = Modifiers::Instance().PlatformMoveSpeed() * moveSpeed * deltaTime / CalculateMassRatio();
    step = std::min(step, maxDistance - amountMoved);
    const Vec2 position = SceneObject().Position2D();
    if (rb) {
        rb->MovePosition(position + step * moveDir);
    } else {
        SceneObject().SetPosition(position + step * moveDir);
    }
    amountMoved += step;

    // Riders are carried at the speed of the move just asked for, which the coming step makes. Measuring the last
    // step's instead would carry them a step behind, and at each turn throw them against the deck.
    velocity = step * moveDir / deltaTime;
    AfterMove();
}

Placeable::ModifierList MovingPlatform::GetPhysicsModifier() {
    PhysicsModifier& carry = pms.front();
    carry.direction = Normalized(velocity);
    carry.magnitude = Length(velocity);
    return pms;
}

void MovingPlatform::Reset() {
    ActiveBlock::Reset();
    SceneObject().SetPosition(WithZ(startPos, SceneObject().Position().z));
    // A move that the last step of the run asked for would otherwise still be made.
    if (rb) rb->MovePosition(startPos);
    velocity = {0, 0};
    UpdateMoveDir();
    amountMoved = 0;
}

void MovingPlatform::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
}

void MovingPlatform::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
}

void MovingPlatform::Enable() {
    ActiveBlock::Enable();
    ShowFan(true);
}

void MovingPlatform::Disable() {
    ActiveBlock::Disable();
    ShowFan(false);
}

void MovingPlatform::ShowFan(bool shown) {
    if (!fan) return;
    for (const auto& collider : fan->GetComponentsInChildren<Collider>()) collider->SetEnabled(shown);
    for (const auto& renderer : fan->GetComponentsInChildren<Renderer>()) renderer->SetEnabled(shown);
}

}  // namespace tarnwick
