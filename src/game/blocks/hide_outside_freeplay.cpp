#include "game/blocks/hide_outside_freeplay.h"

#include "game/frame/game_settings.h"

namespace tarnwick {

void HideOutsideFreeplay::Awake() {
    if (GameSettings::GetInstance().gameMode == GameMode::FREEPLAY) return;
    for (const auto& object : objectsToHide) {
        if (object) object->SetActive(false);
    }
}

}  // namespace tarnwick
