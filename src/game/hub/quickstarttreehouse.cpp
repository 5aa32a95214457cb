#include "game/hub/quickstarttreehouse.h"

#include "engine/core/log.h"
#include "game/cursors/pickable_main_menu_button.h"
#include "game/cursors/rule_pick_cursor.h"

namespace tarnwick {
namespace {

Ref<PickableMainMenuButton> FindStartButton() {
    for (const auto& button : GameObject::FindAllOfType<PickableMainMenuButton>()) {
        if (button->job == PickableMainMenuButton::MenuButtonJobs::StartGame) return button;
    }
    return nullptr;
}

}  // namespace

void quickstarttreehouse::Update() {
    if (running.IsRunning() || !startNow) return;
    startNow = false;
    running = StartRoutine(PressStart());
}

Routine quickstarttreehouse::PressStart() {
    co_await NextFrame();
    Log::Info("Finding rule pick cursor...");
    Ref<RulePickCursor> cursor;
    while (!(cursor = GameObject::FindFirstOfType<RulePickCursor>())) co_await NextFrame();
    Ref<PickableMainMenuButton> start;
    while (!(start = FindStartButton())) co_await NextFrame();
    Log::Info("Pressing start button...");
    start->OnAccept(Ref<PickCursor>(cursor));
}

}  // namespace tarnwick
