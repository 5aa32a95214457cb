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
        std::vector<InputKey> buttons;
        /// How many of the buttons have been matched.
        std::size_t pointer = 0;

        /// True when this press completes the code. A wrong one starts over, as the first button if it is that.
        bool TryCheat(InputKey key);
    };

    CheatCode konamiCode;
    CheatCode easyUnlockCode;
    CheatCode halfUnlockCode;

    // These are heard only where debugging is allowed.
    CheatCode unlockCode;
    CheatCode oneUnlocker;
    CheatCode debugModeEnabler;
    CheatCode debugNoSpecialUi;
    CheatCode addGamePlayedOnRandomUnlockedMap;
    bool debugAllowed = false;

    void ReceiveEvent(InputEvent& e) override;

private:
    void TryDebugCodes(InputKey key);
};

}  // namespace tarnwick
