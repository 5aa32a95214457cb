/*
 * Runs a cabin's trip from a shared trigger and measures its speed for riders. Go writes trigger
 * and delay to the surrogate, Update picks the trigger up, and MoveAfter waits before it switches
 * the animation on. The animation moves the cabin and ends the trip through MovementDone. Act
 * derives the speed from the cabin's change of place, and GetPhysicsModifier passes it on.
 */
#include "game/blocks/dumb_waiter.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/core/events/match_events.h"
#include "game/net/lobby_manager.h"
#include "game/net/network_surrogate.h"

namespace tarnwick {
namespace {

float AveragePing() { return LobbyManager::Instance() ? LobbyManager::Instance()->GetAveragePingToServer() : 0; }

}  // namespace

void DumbWaiter::Start() {
    ActiveBlock::Start();
    pms = {{PhysicsModifier::ModType::BaseMotion, 0, {0, 0}, SceneObject()}};
    lastPosition = CabinPosition();
}

Vec2 DumbWaiter::CabinPosition() const { return animator ? animator->SceneObject().Position2D() : Vec2{}; }

void DumbWaiter::Go() {
    if (!netSurrogate) return;
    netSurrogate->SetTriggerVal();
    // Each machine takes off its own ping again in StartMovement. With a delay of 0.5, a presser
    // at 0.1 sends 0.4, and a machine at 0.15 waits 0.25.
    netSurrogate->SetFloatVal(std::max(0.0f, netMovementDelay - AveragePing()));
}

void DumbWaiter::Update() {
    // Reading the trigger clears it, so that a press while the cabin travels or sleeps is spent.
    if (netSurrogate && netSurrogate->TriggerVal() && !movementActivated) StartMovement();
}

void DumbWaiter::StartMovement() {
    if (!isActive || movementActivated) return;
    movementActivated = true;
    StartRoutine(MoveAfter(netSurrogate ? netSurrogate->FloatVal() - AveragePing() : 0));
}

Routine DumbWaiter::MoveAfter(float seconds) {
    // Waits at least one frame, even when the delay is 0 or negative.
    do {
        co_await NextFrame();
        seconds -= Time::Delta();
    } while (seconds > 0);
    // A reset during the wait clears `movementActivated`, which calls the trip off.
    if (isActive && movementActivated) SetMoving(true);
}

void DumbWaiter::MovementDone() {
    movementActivated = false;
    SetMoving(false);
}

void DumbWaiter::SetMoving(bool move) {
    if (animator) animator->SetBool("Moving", move);
    if (motorAnimator) motorAnimator->SetBool("Moving", move);
    // Sounds are for a change of state, so stopping a cabin at rest stays silent.
    if (std::exchange(moving, move) == move) return;
    const std::string& sound = move ? startSoundFxString : stopSoundFxString;
    if (!sound.empty()) Audio::PostEvent(sound, SceneObject());
}

void DumbWaiter::Act(float deltaTime) {
    const Vec2 position = CabinPosition();
    velocity = (position - lastPosition) / deltaTime;
    lastPosition = position;
}

Placeable::ModifierList DumbWaiter::GetPhysicsModifier() {
    if (!pms.empty()) pms.front().Carry(velocity);
    return pms;
}

void DumbWaiter::Activate() {
    ActiveBlock::Activate();
    // The cabin went home while the piece slept: that is no speed to hand a rider.
    lastPosition = CabinPosition();
    velocity = {0, 0};
}

void DumbWaiter::Reset() {
    ActiveBlock::Reset();
    SetMoving(false);
    movementActivated = false;
    velocity = {0, 0};
    lastPosition = CabinPosition();
}

void DumbWaiter::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
    if (motorAnimator) motorAnimator->speed = 0;
}

void DumbWaiter::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
    if (motorAnimator) motorAnimator->speed = 1;
}

void DumbWaiter::HandleEvent(GameEvent& e) {
    if (e.Is<LevelResetEvent>()) SetMoving(false);
    ActiveBlock::HandleEvent(e);
}

}  // namespace tarnwick
