#include "game/blocks/hide_outside_freeplay.h"

#include "game/rules/room_rules.h"

namespace tarnwick {

void HideOutsideFreeplay::Awake() {
    if (RoomRules::Instance().gameMode == GameMode::FREEPLAY) return;
    for (const auto& object : objectsToHide) {
        if (object) object->SetActive(false);
    }
}

}  // namespace tarnwick
