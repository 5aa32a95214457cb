/*
 * Switches a train's solid boxes with its runs and hands its speed to riders who leave a wagon.
 * MetroTrainMove gathers the colliders once in Start, then uses that list both to switch boxes and
 * to spare characters who have succeeded; MetroTrainWagon reads the train's velocity from it.
 */
#include "game/blocks/metro_train.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/blocks/check_colliding.h"
#include "game/character/character.h"
#include "game/core/events/character_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

void MetroTrainMove::Start() {
    TravellingCarrier::Start();
    // The body's, not the footprint's: that keeps builders off the line while the train is in its shed.
    if (metroTrainAnimator) {
        colliders = metroTrainAnimator->SceneObject().GetComponentsInChildren<Collider>(Search::IncludeInactive);
    }
    GameEventManager::ChangeListener<PlayerSucceedEvent>(*this, true);
    SwitchBoxes(false);
}

void MetroTrainMove::OnDestroy() {
    GameEventManager::ChangeListener<PlayerSucceedEvent>(*this, false);
    TravellingCarrier::OnDestroy();
}

void MetroTrainMove::SwitchBoxes(bool on) {
    for (const Ref<Collider>& collider : colliders) {
        // Deactivates the whole object of a box, not just the collider. Colliders of other shapes
        // are left alone.
        if (collider && dynamic_cast<BoxCollider*>(collider.Get())) collider->SceneObject().SetActive(on);
    }
}

void MetroTrainMove::Activate() {
    // The boxes come back before the base class sets the train going.
    SwitchBoxes(true);
    TravellingCarrier::Activate();
}

void MetroTrainMove::Reset() {
    TravellingCarrier::Reset();
    SwitchBoxes(false);
}

void MetroTrainMove::HandleEvent(GameEvent& e) {
    TravellingCarrier::HandleEvent(e);
    // Whoever is home is not shoved about by the train going by.
    if (const auto* success = e.As<PlayerSucceedEvent>(); success && success->character) {
        success->character->TemporaryIgnoreCollision(colliders);
    }
}

void MetroTrainWagon::FixedUpdate() {
    if (!metroMove || !checkColliding) return;
    const std::vector<Ref<Character>>& touching = checkColliding->collidingCharacters;
    leavingWagonChars.clear();
    for (const Ref<Character>& rider : characterOnWagonLastFrame) {
        // A rider of the last step who no longer touches the wagon has left it. With velocity (8,
        // 0) and a ratio of 0.5 the impulse is (4, 0).
        if (rider && std::find(touching.begin(), touching.end(), rider) == touching.end()) {
            leavingWagonChars.push_back(rider);
        }
    }
    for (const Ref<Character>& leaving : leavingWagonChars) {
        leaving->AddImpulse(metroMove->Velocity() * velocityInheritanceRatio, 0, false);
    }
    characterOnWagonLastFrame = touching;
}

}  // namespace tarnwick
