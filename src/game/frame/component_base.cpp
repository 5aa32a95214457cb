/*
 * Registers each component with GameEntry before its own OnAwake runs.
 */
#include "game/frame/component_base.h"

#include "game/frame/game_entry.h"

namespace tarnwick {

void ComponentBase::Awake() {
    GameEntry::RegisterComponent(*this);
    OnAwake();
}

}  // namespace tarnwick
