/*
 * Polls the touch panel for a created room, asks the host to switch to its mode and then announces
 * that mode through a local event.
 */
#include "game/browser/underground_computer.h"
#include "game/frame/enum_names.h"
#include "game/frame/events/menu_events.h"
#include "game/frame/game_event_manager.h"
#include "game/frame/gf_log.h"
#include "game/input/touch_pannel.h"
#include "game/net/messages.h"

namespace tarnwick {

void UndergroundComputer::Update() { ApplyCreatedRoomMode(); }

void UndergroundComputer::ApplyCreatedRoomMode() {
    const Ref<TouchPannel> panel = TouchPannel::instance;
    // The exchange clears the flag as it reads it, so one created room sends one switch.
    if (!panel || !std::exchange(panel->isCreatedRoom, false)) return;
    const GameMode mode = panel->creatRoomMode;
    SendToHost(MsgSwitchToMode{mode});
    GameModeSetEvent event(mode);
    GameEventManager::SendEvent(event);
    GFLog::Error("强制转换{0}", EnumName(mode));
}

}  // namespace tarnwick
