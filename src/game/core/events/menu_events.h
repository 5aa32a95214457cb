#pragma once

#include <string>

#include "game/core/game_event_manager.h"
#include "game/core/game_mode.h"
#include "game/core/tablet_rule.h"

namespace tarnwick {

struct PauseEvent : GameEvent {
    bool Paused;
    int PlayerNumber;

    PauseEvent(bool paused, int playerNumber) : Paused(paused), PlayerNumber(playerNumber) {}
};

/// A menu opens or closes while the game runs on.
struct SoftPauseEvent : GameEvent {
    bool SoftPaused;
    int PlayerNumber;
    bool HostPausing;

    SoftPauseEvent(bool softPaused, int playerNumber, bool hostPausing)
        : SoftPaused(softPaused), PlayerNumber(playerNumber), HostPausing(hostPausing) {}
};

/// A player opens or leaves the item book.
struct PlayerInventoryEvent : GameEvent {
    bool Entered;
    int PlayerNumber;
    bool LeavingPauseMenu;

    PlayerInventoryEvent(bool entered, int playerNumber, bool leavingPauseMenu = false)
        : Entered(entered), PlayerNumber(playerNumber), LeavingPauseMenu(leavingPauseMenu) {}
};

/// A player opens or leaves the rule book.
struct PlayerInGameRuleEvent : GameEvent {
    bool Entered;
    int PlayerNumber;
    int TargetPageNumber;
    bool SoundEffect;

    PlayerInGameRuleEvent(bool entered, int playerNumber, int targetPageNumber, bool soundEffect)
        : Entered(entered), PlayerNumber(playerNumber), TargetPageNumber(targetPageNumber), SoundEffect(soundEffect) {}
    PlayerInGameRuleEvent(bool entered, int playerNumber, bool soundEffect)
        : PlayerInGameRuleEvent(entered, playerNumber, 0, soundEffect) {}
};

/// The book menu opens or closes.
struct NoteBookDisplayEvent : GameEvent {
    bool Opened;

    explicit NoteBookDisplayEvent(bool opened) : Opened(opened) {}
};

struct InventoryPageDisplayEvent : GameEvent {
    int pageNumber;

    explicit InventoryPageDisplayEvent(int pageNumber) : pageNumber(pageNumber) {}
};

struct SpecialUIEvent : GameEvent {
    enum class SpecialUI { NOITEMSELECTED, SCOREBOARDDELAY, REFRESHSEARCH };

    SpecialUI SpecialUIType;

    explicit SpecialUIEvent(SpecialUI specialUIType) : SpecialUIType(specialUIType) {}
};

/// Popups close on this.
struct PickCursorClickedBackgroundEvent : GameEvent {};

struct LevelTerminalOpenedEvent : GameEvent {};

struct ClearChatEvent : GameEvent {};

struct LanguageChangeEvent : GameEvent {
    std::string LanguageString;

    explicit LanguageChangeEvent(std::string languageString) : LanguageString(std::move(languageString)) {}
};

/// The rule is None when several may have changed.
struct ModifiersChangedEvent : GameEvent {
    TabletRule rule;

    explicit ModifiersChangedEvent(TabletRule rule) : rule(rule) {}
};

struct GameModeSetEvent : GameEvent {
    GameMode Mode;

    explicit GameModeSetEvent(GameMode mode) : Mode(mode) {}
};

}  // namespace tarnwick
