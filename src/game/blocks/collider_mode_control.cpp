/*
 * Looks up the flag for the requested phase and switches all colliders of the object to match; a
 * repeated phase does nothing unless forced.
 */
#include "game/blocks/collider_mode_control.h"

#include "engine/physics/collider.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void ColliderModeControl::SwitchToMode(ColliderModeEnum newPhase, bool forceUpdate) {
    if (newPhase == currentPhase && !forceUpdate) return;
    // Every mode that gets this far, NoColliders too, ends in Enable here, and currentPhase keeps
    // its earlier value.
    if (alwaysOnInVersus && RoomRules::Instance().gameMode != GameMode::FREEPLAY) return Enable();

    switch (newPhase) {
        case ColliderModeEnum::PlacementPhase: Switch(placementPhase); break;
        case ColliderModeEnum::PlacedPhase: Switch(placedPhase); break;
        case ColliderModeEnum::RunPhase: Switch(runPhase); break;
        case ColliderModeEnum::NoColliders: Disable(); break;
    }
    currentPhase = newPhase;
}

void ColliderModeControl::SetColliders(bool on) {
    for (const auto& collider : GetComponents<Collider>()) collider->SetEnabled(on);
}

}  // namespace tarnwick
