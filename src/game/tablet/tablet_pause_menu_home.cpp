/*
 * Sets up the sidebar's keys when the page starts, from the room's game mode and the loaded level.
 */
#include "game/tablet/tablet_pause_menu_home.h"

#include "game/core/game_state.h"
#include "game/core/played_snapshot_info.h"
#include "game/rules/room_rules.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_button.h"

namespace tarnwick {

void TabletPauseMenuHome::Start() {
    const GameMode mode = RoomRules::Instance().gameMode;
    const auto& level = GameState::Instance().currentSnapshotInfo;
    if (loadedLevelButton) loadedLevelButton->SetDisabled(!level || level->snapshotName.empty());
    if (modifiersButton && (mode == GameMode::CREATIVE || mode == GameMode::PARTY)) {
        modifiersButton->SceneObject().SetActive(false);
    }
    // The rest is for challenges, where sharing and the modifiers are both greyed. The page must
    // sit below a Tablet here, as the modifiers are reached through it.
    if (mode != GameMode::CHALLENGE) return;
    if (saveShareButton) saveShareButton->SetDisabled(true);
    if (const auto modifiers = GetComponentInParent<Tablet>()->modifiersContainer) {
        if (const auto group = modifiers->GetComponent<TabletDisableGroup>()) group->SetDisabled(true);
    }
}

}  // namespace tarnwick
