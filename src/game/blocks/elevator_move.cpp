/*
 * Keeps a lift's animation and its measured motion in step with the life of the piece. Activate
 * starts the ride, Act measures the cabin's speed while it is not paused, and StopElevator ends
 * both. The flag `animating` ties them together: stopping and instant reset do nothing unless a
 * ride is on.
 */
#include "game/blocks/elevator_move.h"

#include "engine/animation/animator.h"
#include "game/core/game_state.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void ElevatorMove::Start() {
    ActiveBlock::Start();
    initialPosition = SceneObject().Position();
    motion.Begin(SceneObject(), CabinPosition());
    if (elevatorAnimator && GameState::Instance().usingHotSeat) elevatorAnimator->SetBool("StopInstant", true);
}

Vec2 ElevatorMove::CabinPosition() const {
    // Without an animator the piece itself is measured.
    return (elevatorAnimator ? elevatorAnimator->SceneObject() : SceneObject()).Position2D();
}

void ElevatorMove::Act(float deltaTime) {
    if (Paused()) return;
    motion.Measure(CabinPosition(), deltaTime);
}

void ElevatorMove::Activate() {
    ActiveBlock::Activate();
    // Wherever the cabin went while it rested is no speed to hand a rider.
    motion.Renew(CabinPosition());
    animating = true;
    if (elevatorAnimator) elevatorAnimator->SetBool("Moving", true);
}

void ElevatorMove::StopElevator() {
    if (!animating) return;
    motion.Stop();
    animating = false;
    if (elevatorAnimator) elevatorAnimator->SetBool("Moving", false);
}

void ElevatorMove::InstantReset() {
    if (!animating) return;
    if (elevatorAnimator) {
        elevatorAnimator->Play("ElevatorStop");
        elevatorAnimator->SetBool("Moving", true);
    }
    SceneObject().SetPosition(initialPosition);
    // Taken after the piece is back in place, or the jump home would count as speed.
    motion.Renew(CabinPosition());
}

void ElevatorMove::Reset() {
    ActiveBlock::Reset();
    // Has to come before StopElevator, which clears `animating` and would leave InstantReset
    // nothing to do. ToSuddenDeath keeps the same order.
    if (GameState::Instance().usingHotSeat) InstantReset();
    StopElevator();
}

void ElevatorMove::ToPlayMode() {
    // Free play builds and runs at once: the lift keeps its place and its ride.
    if (RoomRules::Instance().gameMode != GameMode::FREEPLAY) ActiveBlock::ToPlayMode();
}

void ElevatorMove::ToSuddenDeath() {
    InstantReset();
    StopElevator();
    ActiveBlock::ToSuddenDeath();
}

void ElevatorMove::Pause() {
    ActiveBlock::Pause();
    if (elevatorAnimator) elevatorAnimator->speed = 0;
}

void ElevatorMove::Unpause() {
    ActiveBlock::Unpause();
    if (elevatorAnimator) elevatorAnimator->speed = 1;
}

}  // namespace tarnwick
