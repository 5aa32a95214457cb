/*
 * Places every tread from one number, animationTimestamp, a fraction of a revolution that Act
 * advances and wraps while the belt is on. UpdatePartPositions spaces the parts an eighth of a
 * turn apart from it, and SetPartTransform turns each fraction into a place and angle on the
 * track. The load sets massSpeedRatio in Act, and GetPhysicsModifiers reads the same ratio, so the
 * push on riders slows along with the treads. Awake has to run first, since it fills the track's
 * points, the bodies and the one modifier.
 */
#include "game/blocks/treadmill.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/modifiers.h"

namespace tarnwick {
namespace {

// Segments 0 and 1 are the top, 4 and 5 the bottom; 2 and 3 round the left end and 6 and 7 the
// right.
bool IsStraight(int segment) { return segment == 0 || segment == 1 || segment == 4 || segment == 5; }

}  // namespace

void Treadmill::Awake() {
    MultipieceBlock::Awake();
    IgnoreLargeCollider();
    pms = {{PhysicsModifier::ModType::Treadmill, 0, SceneObject()}};
    // A missing part still takes a slot, because the index decides a tread's place on the track.
    for (const auto& part : pieceParts) partsRB.push_back(part ? part->GetComponent<Rigidbody>() : nullptr);
    const float r = innerRadius;
    colliderPositions = {Vec2(1, r),   Vec2(0, r),  Vec2(-1, r), Vec2(-(r + 1), 0),
                         Vec2(-1, -r), Vec2(0, -r), Vec2(1, -r), Vec2(r + 1, 0)};
    animationTimestamp = 0;
    UpdatePartPositions(false);
}

void Treadmill::IgnoreLargeCollider() {
    if (!largeCollider) return;
    for (const auto& part : PresentParts()) {
        for (const auto& collider : part->GetComponentsInChildren<Collider>()) {
            Physics::IgnoreCollision(*collider, *largeCollider, true);
        }
    }
}

Placeable::ModifierList Treadmill::GetPhysicsModifiers() {
    PhysicsModifier& belt = pms.front();
    belt.direction = {-SceneObject().LocalScale().x, 0};
    // The track has eight segments and a straight one is 1 unit long, so a revolution in 5 seconds
    // gives 8 / 5 = 1.6 units a second, before the rotator speed and the load scale it.
    belt.magnitude = animationOn ? Modifiers::Instance().RotatorSpeed() * 8 / fullRevolutionTime / massSpeedRatio : 0;
    return pms;
}

float Treadmill::GetTotalMass() {
    float total = MultipieceBlock::GetTotalMass();
    for (const auto& child : childPieces) {
        if (child && !Contains(pieceParts, child)) total += child->GetTotalMass();
    }
    return total;
}

void Treadmill::UpdatePartPositions(bool moveBodies) {
    const float baseAngle = std::nearbyint(SceneObject().LocalRotation());
    for (std::size_t i = 0; i < partsRB.size(); ++i) {
        float t = static_cast<float>(i) * 0.125f + animationTimestamp;
        // With eight parts the sum stays under 0.875 + 1, so one subtraction is enough to bring it
        // below 1.
        if (t >= 1) t -= 1;
        SetPartTransform(t, baseAngle, partsRB[i], moveBodies);
    }
}

void Treadmill::SetPartTransform(float t, float baseAngle, Ref<Rigidbody> body, bool moveBodies) {
    if (!body) return Log::Error("Part is null!");
    // At t = 0.3, 8 * t is 2.4: segment 2, with u = 0.4 of the way along it.
    const int a = static_cast<int>(std::floor(8 * t));
    if (a < 0 || a > 7) return Log::Error("ERROR! SetPartTransform: Impossible quadrant: {}", a);
    const float u = 8 * t - static_cast<float>(a);
    const std::size_t next = (a + 1) % 8;

    Vec2 local;
    float angle;
    if (IsStraight(a)) {
        local = Lerp(colliderPositions[a], colliderPositions[next], u);
        angle = colliderAngles[a] + baseAngle;
    } else {
        // Segment 7 ends at 360, not at the 0 stored for point 0, or the tread would spin
        // backwards from 270.
        const float nextAngle = a == 7 ? 360 : colliderAngles[next];
        const float around = colliderAngles[a] + u * (nextAngle - colliderAngles[a]);
        const Vec2 offset = Rotated({0, innerRadius}, around);
        local = Vec2(a < 4 ? -1 : 1, 0) + offset;
        // Mirroring flips the turn, so 36 becomes 324; the straights need no such case, as 0 and
        // 180 look the same mirrored.
        angle = (SceneObject().LocalScale().x < 0 ? 360 - around : around) + baseAngle;
    }

    const Vec2 world = SceneObject().TransformPoint(local);
    if (moveBodies) {
        body->MovePosition(world);
        body->MoveRotation(angle);
        return;
    }
    body->SceneObject().SetPosition(WithZ(world, body->SceneObject().Position().z));
    body->SceneObject().SetRotation(angle);
    // A move that an earlier step asked for would otherwise still be made.
    body->MovePosition(world);
    body->MoveRotation(angle);
}

void Treadmill::ResetPartPositions() {
    animationTimestamp = 0;
    UpdatePartPositions(false);
}

void Treadmill::Act(float deltaTime) {
    if (!animationOn) return;
    massSpeedRatio = CalculateMassRatio();
    animationSpeed = 1 / massSpeedRatio;
    // A massSpeedRatio of 2 halves the advance, so a revolution takes twice as long.
    animationTimestamp += Modifiers::Instance().RotatorSpeed() * animationSpeed / fullRevolutionTime * deltaTime;
    if (animationTimestamp >= 1) animationTimestamp -= 1;
    UpdatePartPositions(true);
}

void Treadmill::Activate() {
    MultipieceBlock::Activate();
    if (treadmillAnimator) treadmillAnimator->SetBool("TreadmillOn", true);
    animationOn = true;
    if (!treadmillSoundEvent.empty()) Audio::PostEvent(treadmillSoundEvent, SceneObject());
}

void Treadmill::Disable() {
    MultipieceBlock::Disable();
    if (treadmillAnimator) treadmillAnimator->SetBool("TreadmillOn", false);
    animationOn = false;
}

void Treadmill::Reset() {
    MultipieceBlock::Reset();
    ResetPartPositions();
    if (treadmillAnimator) {
        treadmillAnimator->SetTrigger("Reset");
        treadmillAnimator->SetBool("TreadmillOn", false);
    }
    animationOn = false;
}

void Treadmill::Unpause() {
    if (!Paused()) animationSpeed = 1;
}

void Treadmill::Enable() {
    MultipieceBlock::Enable();
    IgnoreLargeCollider();
}

void Treadmill::EnablePlacement(bool showGuides) {
    MultipieceBlock::EnablePlacement(showGuides);
    IgnoreLargeCollider();
}

}  // namespace tarnwick
