#include "game/blocks/blank_level_text_hider.h"

#include "engine/ui/text.h"
#include "game/frame/game_settings.h"

namespace tarnwick {

void BlankLevelTextHider::Update() {
    if (textElement) textElement->SetEnabled(GameSettings::GetInstance().gameMode != GameMode::FREEPLAY);
}

}  // namespace tarnwick
