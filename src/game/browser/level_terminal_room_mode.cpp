#include "engine/core/log.h"
#include "engine/net/net_client.h"
#include "game/browser/level_terminal.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"
#include "game/input/touch_panel.h"
#include "game/net/messages.h"

namespace tarnwick {

void LevelTerminal::ApplyCreatedRoomMode() {
    const Ref<TouchPanel> panel = TouchPanel::Instance();
    // The hub comes up before its client has reached the room's host, and what it sent before then would be lost.
    if (!panel || !panel->isCreatedRoom || !NetClient::IsConnected()) return;
    panel->isCreatedRoom = false;
    const GameMode mode = panel->creatRoomMode;
    SendToHost(MsgSwitchToMode{mode});
    GameModeSetEvent event(mode);
    GameEventManager::SendEvent(event);
    Log::Error("强制转换{0}", EnumName(mode));
}

}  // namespace tarnwick
