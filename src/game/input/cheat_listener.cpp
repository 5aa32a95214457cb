/*
 * Feeds a controller's key presses to a set of codes, each with its own `pointer`, so one press
 * can advance several codes at once. A completed code sends a game event or toggles a debug mode,
 * and most also leave a log line or a notice. The debug codes receive presses only while debugging
 * is allowed.
 */
#include "game/input/cheat_listener.h"

#include "engine/core/collections.h"
#include "engine/text/localization.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/core/notices.h"
#include "game/frame/game_tuning.h"
#include "game/input/input_event.h"

namespace tarnwick {
namespace {

using enum InputKey;

constexpr InputKey kCheatKeys[] = {Accept, Back,  Sprint, Inventory,  Up,         Down,
                                   Left,   Right, Start,  Scoreboard, RotateLeft, RotateRight};

void Announce(GameEvent&& event, std::string_view line) {
    GameEventManager::SendEvent(event);
    Log::Info(line);
}

void AnnounceDebugMode(const char* term) {
    const std::string text = Translate(term) + Translate(GameState::debugMode ? "Debug/Enabled" : "Debug/Disabled");
    Notices::Show(text, 1, Notices::Priority::Hi, false);
}

}  // namespace

bool CheatListener::CheatCode::TryCheat(InputKey key) {
    // An empty code can never be completed, and reading its first button would be out of range.
    if (buttons.empty()) return false;
    // For the code Up, Down, Left, the presses Up, Down, Up set `pointer` to 1, 2, then 0 and at
    // once 1 again, so Down and Left still complete it.
    if (key != buttons[pointer]) pointer = 0;
    if (key == buttons[pointer]) ++pointer;
    if (pointer < buttons.size()) return false;
    pointer = 0;
    return true;
}

void CheatListener::ReceiveEvent(InputEvent& e) {
    // Releases and held keys are dropped, and a key outside the list does not set any code back.
    if (!e.valueb || !e.changed || !Contains(kCheatKeys, e.key)) return;

    if (konamiCode.TryCheat(e.key)) Announce(CheatKonamiEvent(), "Contra is too hard");
    if (easyUnlockCode.TryCheat(e.key)) Announce(CheatUnlockEvent(), " Easy EVERYTHING UNLOCKED");
    if (halfUnlockCode.TryCheat(e.key)) Announce(CheatUnlockHalfEvent(), "Half of Stuff Unlocked");
    if (debugAllowed || GameTuning::Instance().debugOutsideEditor) TryDebugCodes(e.key);
}

void CheatListener::TryDebugCodes(InputKey key) {
    if (unlockCode.TryCheat(key)) Announce(CheatUnlockEvent(), "EVERYTHING UNLOCKED");
    if (debugModeEnabler.TryCheat(key)) {
        // The toggle comes before the notice, whose text is chosen by `GameState::debugMode`.
        GameState::ToggleDebugMode();
        AnnounceDebugMode("Debug/Mode");
    }
    if (debugNoSpecialUi.TryCheat(key)) {
        GameState::ToggleDebugModeNoSpecialUI();
        AnnounceDebugMode("Debug/ModeNoSpecialUI");
    }
    if (oneUnlocker.TryCheat(key)) Announce(OneUnlockMaker(), " Makes One UnlockAppear");
    if (addGamePlayedOnRandomUnlockedMap.TryCheat(key)) GameEventManager::SendEvent(CheatRandomGamePlayedEvent());
}

}  // namespace tarnwick
