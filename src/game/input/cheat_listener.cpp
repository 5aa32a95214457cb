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
    const std::string text = Translate(term) + Translate(GameState::DebugMode ? "Debug/Enabled" : "Debug/Disabled");
    Notices::Show(text, 1, Notices::Priority::hi, false);
}

}  // namespace

bool CheatListener::CheatCode::TryCheat(InputKey key) {
    if (Buttons.empty()) return false;
    if (key != Buttons[pointer]) pointer = 0;
    if (key == Buttons[pointer]) ++pointer;
    if (pointer < Buttons.size()) return false;
    pointer = 0;
    return true;
}

void CheatListener::ReceiveEvent(InputEvent& e) {
    if (!e.Valueb || !e.Changed || !Contains(kCheatKeys, e.Key)) return;

    if (KonamiCode.TryCheat(e.Key)) Announce(CheatKonamiEvent(), "Contra is too hard");
    if (EasyUnlockCode.TryCheat(e.Key)) Announce(CheatUnlockEvent(), " Easy EVERYTHING UNLOCKED");
    if (HalfUnlockCode.TryCheat(e.Key)) Announce(CheatUnlockHalfEvent(), "Half of Stuff Unlocked");
    if (debugAllowed || GameTuning::Instance().DebugOutsideEditor) TryDebugCodes(e.Key);
}

void CheatListener::TryDebugCodes(InputKey key) {
    if (UnlockCode.TryCheat(key)) Announce(CheatUnlockEvent(), "EVERYTHING UNLOCKED");
    if (DebugModeEnabler.TryCheat(key)) {
        GameState::ToggleDebugMode();
        AnnounceDebugMode("Debug/Mode");
    }
    if (DebugNoSpecialUI.TryCheat(key)) {
        GameState::ToggleDebugModeNoSpecialUI();
        AnnounceDebugMode("Debug/ModeNoSpecialUI");
    }
    if (OneUnlocker.TryCheat(key)) Announce(OneUnlockMaker(), " Makes One UnlockAppear");
    if (AddGamePlayedOnRandomUnlockedMap.TryCheat(key)) GameEventManager::SendEvent(CheatRandomGamePlayedEvent());
}

}  // namespace tarnwick
