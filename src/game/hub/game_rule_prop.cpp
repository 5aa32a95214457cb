#include "game/hub/game_rule_prop.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "game/character/character.h"
#include "game/core/events/menu_events.h"
#include "game/cursors/inventory_book.h"
#include "game/frame/game_entry.h"
#include "game/input/touch_panel.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

/// The tap that closes a menu must not open the book again.
constexpr float kSecondsAfterMenu = 0.5f;

}  // namespace

bool GameRuleProp::Use(Ref<LobbyPlayer> lobbyPlayer, InputKey /*key*/) {
    const Ref<TouchPanel> panel = TouchPanel::Instance();
    if (panel && Time::Real() - panel->lastMenuTime < kSecondsAfterMenu) return false;
    const Ref<Character> character = lobbyPlayer ? lobbyPlayer->characterInstance : nullptr;
    if (!character || character->inMenu || hidden || !gameRuleBook) return false;

    const Ref<Player> player = lobbyPlayer->localPlayer;
    gameRuleBook->AddPlayer(lobbyPlayer->localNumber, lobbyPlayer->networkNumber, player ? player->controller : nullptr,
                            character->animalType);
    if (!audioString.empty()) Audio::PostEvent(audioString, SceneObject());
    PlayerInGameRuleEvent opened(true, lobbyPlayer->networkNumber, audioString.empty());
    GameEventManager::SendEvent(opened);
    gameRuleBook->GotoPage(targetPage, false, false);
    // The terminal takes up where its last browsing left off the first time that it is opened.
    if (targetPage == PageTypes::SecondComputerTerminal) {
        LevelTerminalOpenedEvent terminalOpened;
        GameEventManager::SendEvent(terminalOpened);
    }
    return true;
}

}  // namespace tarnwick
