/*
 * Sets the text's visibility anew every frame, hiding it while the mode is FREEPLAY.
 */
#include "game/blocks/blank_level_text_hider.h"

#include "engine/ui/text.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void BlankLevelTextHider::Update() {
    if (textElement) textElement->SetEnabled(RoomRules::Instance().gameMode != GameMode::FREEPLAY);
}

}  // namespace tarnwick
