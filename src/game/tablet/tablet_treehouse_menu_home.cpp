/*
 * Shows the hub's game mode and keeps its lock in step with the session. Open sets the page up for
 * an online owner, an offline host or a guest. After that, Update polls the shared lock and the
 * hot seat state, while HandleEvent follows mode changes that arrive as network messages. Changes
 * to the lock are written to SessionStart and sent through the local player.
 */
#include "game/tablet/tablet_treehouse_menu_home.h"

#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/core/events/network_events.h"
#include "game/core/game_state.h"
#include "game/core/sdk_runtime_data.h"
#include "game/core/session_start.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/session_supervisor.h"
#include "game/rules/room_rules.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_toggles.h"

namespace tarnwick {
namespace {

bool IsHubOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame(); }

// Without a lobby manager there is nobody else to decide, so this player does.
bool DecidesTheMode() {
    return !LobbyManager::Instance() || LobbyManager::Instance()->IsOnlineHomeOwnerOrOfflineHost();
}

// Null for any other mode, on which ShowMode leaves the present text alone.
const char* RuleBookModeTerm(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: return "RuleBook/FreePlayText";
        case GameMode::CREATIVE: return "RuleBook/CreativeModeText";
        case GameMode::PARTY: return "RuleBook/PartyModeText";
        case GameMode::CHALLENGE: return "RuleBook/ChallengeModeText";
        default: return nullptr;
    }
}

void SendModeLock(bool locked) {
    const auto player = SessionSupervisor::GetLocalPlayer();
    if (player && LobbyManager::Instance()->currentLevelSelectController) player->cmdSetGameModel(locked);
}

}  // namespace

void TabletTreehouseMenuHome::OnEnable() {
    if (IsHubOnline()) onlineText->text = RoomTitle(SDKRuntimeData::userNick);
}

std::string TabletTreehouseMenuHome::RoomTitle(const std::string& ownerName) {
    // The name's place in the title differs between languages, so the name goes into the term.
    return ownerName.empty() ? Translate("Rooms/UnnamedRoom") : Translate("Rooms/RoomOf", ownerName);
}

void TabletTreehouseMenuHome::Start() {
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
    tablet->tabletTreehouseMenuHome = this;
    Open();
}

void TabletTreehouseMenuHome::Open() {
    ShowMode(RoomRules::Instance().gameMode);
    const bool ownsRoom = IsHubOnline() && DecidesTheMode();
    // The title is made transparent and its object stays active, unlike the online text, which is
    // switched on and off.
    titleCanvasGroup->alpha = ownsRoom ? 0 : 1;
    onlineText->SceneObject().SetActive(ownsRoom);
    // This just takes the choice away; a player who decides keeps whatever state the widgets have.
    if (!DecidesTheMode()) AllowModeChoice(false);
    if (ownsRoom) {
        // An online owner's room starts locked, both in this session's own state and for the
        // others.
        SessionStart::Instance().modeLocked = true;
        SendModeLock(true);
    }
}

void TabletTreehouseMenuHome::AllowModeChoice(bool allowed) {
    gameModeLock->SceneObject().SetActive(allowed);
    gameModeWidgetDisableGroup->SetDisabled(!allowed);
}

void TabletTreehouseMenuHome::Update() {
    const bool locked = SessionStart::Instance().modeLocked;
    // Only whoever decides passes the lock on; the others merely show it.
    if (locked != gameModeLock->Value()) gameModeLock->SetValue(locked, DecidesTheMode());
    const bool hotseat = GameState::Instance().usingHotSeat;
    // The remembered state starts as false, so a hot seat already in use at the first update
    // counts as a change.
    if (std::exchange(lastUsingHotseat, hotseat) != hotseat) HotseatChanged();
}

void TabletTreehouseMenuHome::HotseatChanged() {
    // Disables the mode widget while the hot seat is in use and frees it afterwards. Without the
    // check, the end of a hot seat would enable the widget for a guest.
    if (DecidesTheMode()) gameModeWidgetDisableGroup->SetDisabled(lastUsingHotseat);
}

void TabletTreehouseMenuHome::OnGameModeLockValueChanged() {
    SessionStart::Instance().modeLocked = gameModeLock->Value();
    SendModeLock(gameModeLock->Value());
}

void TabletTreehouseMenuHome::OnClickMode() {
    if (!tablet->modalOverlay) return;
    // The overlay may call back after this page has gone, hence the check of the reference.
    tablet->modalOverlay->Initialize(TabletRule::GameMode, [self = Ref<TabletTreehouseMenuHome>(this)] {
        if (self) self->ShowMode(RoomRules::Instance().gameMode);
    });
}

void TabletTreehouseMenuHome::ShowMode(GameMode mode) {
    if (const char* term = RuleBookModeTerm(mode)) Localize::Set(modeText->SceneObject(), term);
}

void TabletTreehouseMenuHome::HandleEvent(GameEvent& e) {
    if (const auto* change = MessageOf<MsgSwitchToMode>(e)) ShowMode(change->toMode);
    const auto* rule = MessageOf<MsgGameRuleSet>(e);
    // The rule message serves as a signal to look again; the mode itself is read from the room
    // rules.
    if (rule && rule->newRule == TabletRule::GameMode) ShowMode(RoomRules::Instance().gameMode);
}

}  // namespace tarnwick
