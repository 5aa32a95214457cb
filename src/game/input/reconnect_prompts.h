#pragma once

#include <array>

#include "engine/core/resets.h"
#include "game/input/controller.h"

namespace tarnwick {

/// Which of the local players 1 to 4 are asked to connect a controller again. The flags outlast a scene, so that the
/// next one starts with the same prompts; the prompts' watcher (ControllerDisconnect) shows them.
class ReconnectPrompts {
public:
    static bool HasPrompt(int playerNumber) { return playerNumber >= 1 && playerNumber <= Controller::kMaxPlayers; }
    static bool Shown(int playerNumber) { return HasPrompt(playerNumber) && shown[playerNumber - 1]; }
    /// A number without a prompt changes nothing.
    static void Set(int playerNumber, bool show) {
        if (HasPrompt(playerNumber)) shown[playerNumber - 1] = show;
    }
    static void ClearAll() { shown = {}; }

private:
    static inline std::array<bool, Controller::kMaxPlayers> shown{};
    static inline const bool forgetsPrompts = Resets::Add(Resets::Engine, [] { shown = {}; });
};

}  // namespace tarnwick
