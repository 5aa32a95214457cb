/*
 * Shows a notice with an error sound when a SpecialUIEvent reports NOITEMSELECTED.
 */
#include "game/tablet/no_items_selected.h"

#include "engine/audio/audio.h"
#include "game/core/events/menu_events.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void NoItemsSelected::Start() {
    GameEventManager::ChangeListener<SpecialUIEvent>(*this, true);
    Hide(true);
}

void NoItemsSelected::HandleEvent(GameEvent& e) {
    const auto* special = e.As<SpecialUIEvent>();
    // While the notice is visible, further events are dropped, so neither its timer nor its sound
    // starts over.
    if (special && special->specialUiType == SpecialUIEvent::SpecialUI::NOITEMSELECTED && !Visible()) {
        StartRoutine(ShowNotice());
    }
}

Routine NoItemsSelected::ShowNotice() {
    Show();
    Audio::PostEvent("UI_Error");
    // Unscaled time keeps the count running while game time is stopped.
    for (float timer = 0; timer < showTime && RoomRules::Instance().AvailableBlocks() == 0;
         timer += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
    Hide(false);
}

}  // namespace tarnwick
