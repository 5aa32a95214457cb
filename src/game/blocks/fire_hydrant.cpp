/*
 * Cycles between waiting and moving: `Act` counts to the interval, toggles `on`, then changes
 * `height` step by step until it reaches its end and the count begins again. `ApplyHeight` passes
 * the height on to collider, cap and picture. The speed of the top, taken from the change in
 * height, is what `GetPhysicsModifier` gives to riders.
 */
#include "game/blocks/fire_hydrant.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void FireHydrant::Start() {
    ActiveBlock::Start();
    hydrantAnimator->SetBool("On", false);
    height = geyser->Size().y;
}

void FireHydrant::ApplyHeight(bool moving) {
    geyser->SetSize({geyser->Size().x, height});
    // Half the height keeps the foot at 0: a column of 3 has its middle at 1.5.
    geyser->SetOffset({0, height * 0.5f});
    // In motion the cap's body travels there in the next step at the column's speed, carrying its rider; put there,
    // it would stand in the rider's feet, and the rider would be pushed out of it whichever way is shortest.
    const auto body = cap->GetComponent<Rigidbody>();
    if (moving && body && body->IsActiveAndEnabled()) {
        // The body wants a world position, so the local height goes through the cap's parent.
        body->MovePosition(cap->Parent()->TransformPoint(Vec2(0, height)));
    } else {
        cap->SetLocalPosition(Vec2(0, height));
    }
    if (columnArt) {
        columnArt->size.y = height;
        columnArt->SceneObject().SetLocalPosition(Vec2(0, height * 0.5f));
    }
}

void FireHydrant::Act(float deltaTime) {
    // Cleared first, so that the early returns below leave no speed behind to carry a rider on a
    // still cap.
    velocity = 0;
    if (!animating) timer += deltaTime;
    // The count stands still during a rise or fall, so the interval is the rest between them. An
    // interval of 2 at a speed of 2 waits 1 second.
    if (timer >= interval / Modifiers::Instance().PlatformMoveSpeed() && !animating) {
        on = !on;
        hydrantAnimator->SetBool("On", on);
        timer = 0;
        animating = true;
        // On shutting, the column's collider goes off at once, while the cap still comes down over
        // the following steps.
        geyser->SetEnabled(on && !disabled);
        capProjectile->SetEnabled(on);
        if (geyser->IsEnabled()) Audio::PostEvent("SFX_Pieces_Fire_Hydrant", SceneObject());
    }

    const float before = height;
    if (on) {
        if (height >= riseHeight) {
            animating = false;
            return;
        }
        // With a height of 3 and a rise time of 0.5, the top climbs 6 units a second, or 0.12 in a
        // step of 0.02; the minimum stops it from overshooting.
        height = std::min(height + riseHeight * deltaTime / riseTime, riseHeight);
    } else {
        if (height <= kLowest) {
            animating = false;
            return;
        }
        height = fallTime > 0 ? std::max(height - deltaTime / fallTime * riseHeight, kLowest) : kLowest;
    }
    // Taken after clamping, so on the last step riders move just as far as the top does.
    velocity = (height - before) / deltaTime;
    ApplyHeight(true);
}

void FireHydrant::Reset() {
    ActiveBlock::Reset();
    hydrantAnimator->SetBool("On", false);
    timer = 0;
    height = kLowest;
    on = animating = false;
    velocity = 0;
    // Comes after `height` is set, since it copies that value out.
    ApplyHeight(false);
    geyser->SetEnabled(false);
    capProjectile->SetEnabled(false);
}

void FireHydrant::Disable() {
    ActiveBlock::Disable();
    if (hydrantAnimator) hydrantAnimator->SetBool("On", false);
    on = false;
    timer = 0;
    geyser->SetEnabled(false);
    height = kLowest;
    velocity = 0;
    ApplyHeight(false);
}

void FireHydrant::Enable() {
    ActiveBlock::Enable();
    timer = 0;
    // Enabling switches on every collider of play; the column has none until it opens.
    geyser->SetEnabled(on);
    capProjectile->SetEnabled(on);
}

void FireHydrant::Pause() {
    ActiveBlock::Pause();
    hydrantAnimator->speed = 0;
}

void FireHydrant::Unpause() {
    ActiveBlock::Unpause();
    hydrantAnimator->speed = 1;
}

Placeable::ModifierList FireHydrant::GetPhysicsModifier() {
    if (velocity == 0) return {};
    return {PhysicsModifier::Carrying({0, velocity}, cap)};
}

}  // namespace tarnwick
