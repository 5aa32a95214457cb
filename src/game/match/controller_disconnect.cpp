/*
 * Keeps what listened to a lost controller and hands it to the controller that replaces it. A
 * disconnect event stores the old controller's receivers and characters in the player's slot of
 * `orphans` and shows that slot's prompt; a connect event hides the prompt.
 * AssignControllerToFirstDisconnectedPlayer picks a player, gives them the new controller and
 * moves the stored receivers and characters onto it. ReconnectPrompts holds the shown state by
 * player number, and Start sets the prompts from it.
 */
#include "game/match/controller_disconnect.h"

#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/events/player_events.h"
#include "game/core/game_event_manager.h"
#include "game/cursors/cursor.h"
#include "game/input/multi_controller_button.h"
#include "game/input/reconnect_prompts.h"
#include "game/match/xbox_reconnect_prompt.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"

namespace tarnwick {
namespace {

// Takes the first match in the order of Players(). A player with no controller at all counts as
// well as one whose controller is disconnected.
Ref<Player> FirstPlayerWithoutController() {
    for (const Ref<Player>& player : PlayerManager::Instance().Players()) {
        if (!player->controller || !player->controller->Connected()) return player;
    }
    return nullptr;
}

}  // namespace

void XboxReconnectPrompt::SetShown(bool shown) {
    message->SetEnabled(shown);
    button->SetHidden(!shown);
    background->SetEnabled(shown);
}

void ControllerDisconnect::Start() {
    Controller::AddGlobalReceiver(this);
    GameEventManager::ChangeListener<ControllerConnectionEvent>(*this, true);
    for (const Ref<Player>& player : PlayerManager::Instance().Players()) {
        if (player->controller && !player->controller->Connected()) ReconnectPrompts::Set(player->number, true);
    }
    // Goes over the slots rather than the players, so a flag that was set before this start shows
    // its prompt too. Slots count from 0, player numbers from 1.
    for (int slot = 0; slot < Controller::kMaxPlayers; ++slot)
        connectPrompts[slot]->SetShown(ReconnectPrompts::Shown(slot + 1));
}

void ControllerDisconnect::HandleEvent(GameEvent& e) {
    const auto* connection = e.As<ControllerConnectionEvent>();
    if (!connection) return;
    const Ref<Player> player = connection->player;
    Log::Info("Controller connection event received: {} for {}", BoolToText(connection->connected),
              player ? std::to_string(player->number) : "");
    if (!player || !ReconnectPrompts::HasPrompt(player->number)) return;

    const int slot = player->number - 1;
    // The receivers are read while the player still refers to the lost controller. Those of player
    // 3 go into slot 2.
    if (const Ref<Controller> lost = player->controller; lost && !connection->connected) {
        orphans[slot] = {lost->GetAllReceivers(), lost->GetAssociatedCharacters()};
    }
    SwitchPrompt(slot, !connection->connected);
}

void ControllerDisconnect::SwitchPrompt(int slot, bool shown) {
    Log::Info("{} controller prompt {}", shown ? "Showing" : "Hiding", slot);
    connectPrompts[slot]->SetShown(shown);
    ReconnectPrompts::Set(slot + 1, shown);
}

void ControllerDisconnect::AssignControllerToFirstDisconnectedPlayer(Controller& controller) {
    const Ref<Player> player = FirstPlayerWithoutController();
    if (!player || !ReconnectPrompts::HasPrompt(player->number)) return;
    Log::Info("Player {} is missing a controller. Assigning one.", player->number);
    AssignControllerToPlayer(controller, *player);
}

void ControllerDisconnect::AssignControllerToPlayer(Controller& controller, Player& player) {
    player.SetUseController(controller);
    Log::Info("Assigning controller to player {}", player.number);
    for (const Ref<Cursor>& cursor : GameObject::FindAllOfType<Cursor>()) {
        if (cursor->localNumber == player.number) controller.AddReceiver(cursor);
    }

    const int slot = player.number - 1;
    // Moving the contents out empties the slot, so a second assignment does not hand the same
    // receivers on again.
    const Orphans kept = std::exchange(orphans[slot], {});
    for (const Ref<InputReceiver>& receiver : kept.receivers) controller.AddReceiver(receiver);
    for (int i = 0; i < Controller::kMaxPlayers; ++i) {
        if (kept.characters[i] != Animals::NONE) controller.AssociateCharacter(kept.characters[i], i + 1);
    }
    SwitchPrompt(slot, false);
}

}  // namespace tarnwick
