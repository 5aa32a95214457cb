#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/input/input_key.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

/// Watches one controller's presses for the sequences that unlock things.
class CheatListener : public Component, public InputReceiver {
public:
    struct CheatCode {
        std::vector<InputKey> Buttons;
        /// How many of the buttons have been matched.
        std::size_t pointer = 0;

        /// True when this press completes the code. A wrong one starts over, as the first button if it is that.
        bool TryCheat(InputKey key);
    };

    CheatCode KonamiCode;
    CheatCode EasyUnlockCode;
    CheatCode HalfUnlockCode;

    // These are heard only where debugging is allowed.
    CheatCode UnlockCode;
    CheatCode OneUnlocker;
    CheatCode DebugModeEnabler;
    CheatCode DebugNoSpecialUI;
    CheatCode AddGamePlayedOnRandomUnlockedMap;
    bool debugAllowed = false;

    void ReceiveEvent(InputEvent& e) override;

private:
    void TryDebugCodes(InputKey key);
};

}  // namespace tarnwick
