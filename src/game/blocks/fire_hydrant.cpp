#include "game/blocks/fire_hydrant.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void FireHydrant::Start() {
    ActiveBlock::Start();
    HydrantAnimator->SetBool("On", false);
    height = Geyser->Size().y;
}

void FireHydrant::ApplyHeight() {
    Geyser->SetSize({Geyser->Size().x, height});
    Geyser->SetOffset({0, height * 0.5f});
    Cap->SetLocalPosition(Vec2(0, height));
    if (ColumnArt) {
        ColumnArt->size.y = height;
        ColumnArt->SceneObject().SetLocalPosition(Vec2(0, height * 0.5f));
    }
}

void FireHydrant::Act(float deltaTime) {
    velocity = 0;
    if (!animating) timer += deltaTime;
    if (timer >= Interval / Modifiers::Instance().PlatformMoveSpeed() && !animating) {
        on = !on;
        HydrantAnimator->SetBool("On", on);
        timer = 0;
        animating = true;
        Geyser->SetEnabled(on && !disabled);
        capProjectile->SetEnabled(on);
        if (Geyser->IsEnabled()) Audio::PostEvent("SFX_Pieces_Fire_Hydrant", SceneObject());
    }

    const float before = height;
    if (on) {
        if (height >= riseHeight) {
            animating = false;
            Cap->SetLocalPosition(Vec2(0, height));
            return;
        }
        height = std::min(height + riseHeight * deltaTime / riseTime, riseHeight);
    } else {
        if (height <= kLowest) {
            animating = false;
            Cap->SetLocalPosition(Vec2(0, height));
            return;
        }
        height = fallTime > 0 ? std::max(height - deltaTime / fallTime * riseHeight, kLowest) : kLowest;
    }
    velocity = (height - before) / deltaTime;
    ApplyHeight();
}

void FireHydrant::Reset() {
    ActiveBlock::Reset();
    HydrantAnimator->SetBool("On", false);
    timer = 0;
    height = kLowest;
    on = animating = false;
    velocity = 0;
    ApplyHeight();
    Geyser->SetEnabled(false);
    capProjectile->SetEnabled(false);
}

void FireHydrant::Disable() {
    ActiveBlock::Disable();
    if (HydrantAnimator) HydrantAnimator->SetBool("On", false);
    on = false;
    timer = 0;
    Geyser->SetEnabled(false);
    height = kLowest;
    velocity = 0;
    ApplyHeight();
}

void FireHydrant::Enable() {
    ActiveBlock::Enable();
    timer = 0;
    // Enabling switches on every collider of play; the column has none until it opens.
    Geyser->SetEnabled(on);
    capProjectile->SetEnabled(on);
}

void FireHydrant::Pause() {
    ActiveBlock::Pause();
    HydrantAnimator->speed = 0;
}

void FireHydrant::Unpause() {
    ActiveBlock::Unpause();
    HydrantAnimator->speed = 1;
}

Placeable::ModifierList FireHydrant::GetPhysicsModifier() {
    if (velocity == 0) return {};
    return {PhysicsModifier::Carrying({0, velocity}, Cap)};
}

}  // namespace tarnwick
