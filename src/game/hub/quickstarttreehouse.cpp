#include "game/hub/quickstarttreehouse.h"

#include "engine/core/log.h"
#include "game/cursors/rule_pick_cursor.h"
#include "game/tablet/tablet_main_menu_home.h"

namespace tarnwick {

void QuickStartTreeHouse::Update() {
    if (running.IsRunning() || !startNow) return;
    startNow = false;
    running = StartRoutine(PressStart());
}

// The menu starts a local game from its tablet, so that is the start pressed here, once somebody's cursor is in the
// menu as it would be for a player's press.
Routine QuickStartTreeHouse::PressStart() {
    co_await NextFrame();
    Log::Info("Finding rule pick cursor...");
    while (!GameObject::FindFirstOfType<RulePickCursor>()) co_await NextFrame();
    Ref<TabletMainMenuHome> start;
    while (!(start = GameObject::FindFirstOfType<TabletMainMenuHome>(Search::IncludeInactive))) co_await NextFrame();
    Log::Info("Pressing start button...");
    start->OnClickStartGame();
}

}  // namespace tarnwick
