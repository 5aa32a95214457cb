/*
 * Hands each network message to rule_messages::Hear from a single persistent component.
 */
#include "game/tablet/rules_without_tablet.h"

#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/tablet/rule_messages.h"

namespace tarnwick {

void RulesWithoutTablet::Start() {
    // A second instance removes itself before it registers, or every message would be heard twice.
    if (instance) return Destroy(SceneObject());
    instance = this;
    SceneObject().MakePersistent();
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
}

void RulesWithoutTablet::OnDestroy() {
    // A duplicate never became a listener, so it has nothing to undo.
    if (instance != this) return;
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false);
}

void RulesWithoutTablet::HandleEvent(GameEvent& e) {
    if (const auto* received = e.As<NetworkMessageReceivedEvent>()) rule_messages::Hear(*received);
}

}  // namespace tarnwick
