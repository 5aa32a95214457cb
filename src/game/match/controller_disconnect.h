#pragma once

#include <array>
#include <vector>

#include "game/core/game_event.h"
#include "game/input/controller.h"

namespace tarnwick {

class Player;
class XboxReconnectPrompt;

/// Shows a prompt for each local player who has lost a controller, and keeps what listened to it for the next one.
class ControllerDisconnect : public Component, public InputReceiver, public IGameEventListener {
public:
    /// Of players 1 to 4.
    std::array<Ref<XboxReconnectPrompt>, Controller::kMaxPlayers> connectPrompts;

    void AssignControllerToFirstDisconnectedPlayer(Controller& controller);

    /// A press on a controller that nobody uses hands it to nobody: in this game a pad finds its own way back.
    void ReceiveEvent(InputEvent& /*e*/) override {}
    void HandleEvent(GameEvent& e) override;

private:
    struct Orphans {
        std::vector<Ref<InputReceiver>> receivers;
        Controller::PlayerAnimals characters{};
    };

    void Start() override;
    void AssignControllerToPlayer(Controller& controller, Player& player);
    void SwitchPrompt(int slot, bool shown);

    std::array<Orphans, Controller::kMaxPlayers> orphans;
};

}  // namespace tarnwick
