/*
 * Reports what happens to menus, books, popups and settings, as small types that hold data and
 * leave the reaction to the listeners. Where something can open and close, one type covers both
 * and a flag tells them apart, so a listener must read the flag after matching the type. Several
 * also carry a player number, so that a listener can tell whom the event concerns.
 */
#pragma once

#include <string>

#include "game/core/game_event_manager.h"
#include "game/core/game_mode.h"
#include "game/core/tablet_rule.h"

namespace tarnwick {

// Not a base of SoftPauseEvent: a listener that tests for this type does not notice a soft pause.
struct PauseEvent : GameEvent {
    bool paused;
    int playerNumber;

    PauseEvent(bool paused, int playerNumber) : paused(paused), playerNumber(playerNumber) {}
};

/// A menu opens or closes while the game runs on.
struct SoftPauseEvent : GameEvent {
    bool softPaused;
    int playerNumber;
    bool hostPausing;

    SoftPauseEvent(bool softPaused, int playerNumber, bool hostPausing)
        : softPaused(softPaused), playerNumber(playerNumber), hostPausing(hostPausing) {}
};

/// A player opens or leaves the item book.
struct PlayerInventoryEvent : GameEvent {
    bool entered;
    int playerNumber;
    bool leavingPauseMenu;

    PlayerInventoryEvent(bool entered, int playerNumber, bool leavingPauseMenu = false)
        : entered(entered), playerNumber(playerNumber), leavingPauseMenu(leavingPauseMenu) {}
};

/// A player opens or leaves the rule book.
struct PlayerInGameRuleEvent : GameEvent {
    bool entered;
    int playerNumber;
    int targetPageNumber;
    bool soundEffect;

    PlayerInGameRuleEvent(bool entered, int playerNumber, int targetPageNumber, bool soundEffect)
        : entered(entered), playerNumber(playerNumber), targetPageNumber(targetPageNumber), soundEffect(soundEffect) {}
    // Leaves the page at 0. With three arguments this is the constructor chosen, and an int in
    // third place converts to bool: passing page 7 without soundEffect would give page 0 with the
    // sound on.
    PlayerInGameRuleEvent(bool entered, int playerNumber, bool soundEffect)
        : PlayerInGameRuleEvent(entered, playerNumber, 0, soundEffect) {}
};

/// The book menu opens or closes.
struct NoteBookDisplayEvent : GameEvent {
    bool opened;

    explicit NoteBookDisplayEvent(bool opened) : opened(opened) {}
};

struct InventoryPageDisplayEvent : GameEvent {
    int pageNumber;

    explicit InventoryPageDisplayEvent(int pageNumber) : pageNumber(pageNumber) {}
};

// One type serves several notices, so matching it is not enough: a listener must also compare
// specialUiType.
struct SpecialUIEvent : GameEvent {
    enum class SpecialUI { NOITEMSELECTED, SCOREBOARDDELAY, REFRESHSEARCH };

    SpecialUI specialUiType;

    explicit SpecialUIEvent(SpecialUI specialUIType) : specialUiType(specialUIType) {}
};

/// Popups close on this.
struct PickCursorClickedBackgroundEvent : GameEvent {};

struct LevelTerminalOpenedEvent : GameEvent {};

struct ClearChatEvent : GameEvent {};

struct LanguageChangeEvent : GameEvent {
    std::string languageString;

    explicit LanguageChangeEvent(std::string languageString) : languageString(std::move(languageString)) {}
};

/// The rule is None when several may have changed.
struct ModifiersChangedEvent : GameEvent {
    TabletRule rule;

    explicit ModifiersChangedEvent(TabletRule rule) : rule(rule) {}
};

struct GameModeSetEvent : GameEvent {
    GameMode mode;

    explicit GameModeSetEvent(GameMode mode) : mode(mode) {}
};

}  // namespace tarnwick
