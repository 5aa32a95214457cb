/*
 * Switches a flame on and off by a timer, leaving its colliders to the animation: Act sets only
 * "Open", and the animation's events call SetLighterHazardState.
 */
#include "game/blocks/lighter.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void Lighter::Start() {
    ActiveBlock::Start();
    animator->SetBool("Open", false);
}

void Lighter::SetLighterHazardState(bool on) {
    flameShown = on;
    // `flameShown` keeps the animation's wish even while the piece is disabled, so Enable can
    // restore it.
    for (const auto& collider : fireHazard->GetComponents<Collider>()) collider->SetEnabled(on && !disabled);
}

void Lighter::Enable() {
    ActiveBlock::Enable();
    // Enabling switches on every collider of play; the flame keeps the state its animation gave it.
    SetLighterHazardState(flameShown);
}

void Lighter::Act(float deltaTime) {
    const float speed = Modifiers::Instance().PlatformMoveSpeed();
    timer += deltaTime;
    animator->SetFloat("Timer", timer);
    if (timer >= interval / speed) {
        timer = 0;
        lighterOn = !lighterOn;
        animator->SetBool("Open", lighterOn);
        if (lighterOn) Audio::PostEvent("SFX_Pieces_Flamethrower_Shoot", SceneObject());
    }
    // With interval 2 and speed 2 the flame switches after 1 second; at 0.5 the dial has turned 90
    // degrees, from 0 if lit or from 180 if not.
    if (dialHolder) dialHolder->SetLocalRotation((lighterOn ? 0.0f : 180.0f) + timer / interval * speed * 360 * 0.5f);
}

void Lighter::Reset() {
    ActiveBlock::Reset();
    animator->SetBool("Open", false);
    lighterOn = false;
    SetLighterHazardState(false);
    timer = 0;
    if (dialHolder) dialHolder->SetLocalRotation(0);
}

}  // namespace tarnwick
