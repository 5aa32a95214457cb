/*
 * Hands out the numbered places at this device. The player with number n sits at index n - 1 of
 * playerList, whose length is fixed at maxPlayers and whose empty places are null. everyPlayer
 * owns the players and keeps them after they leave their place, so references to a removed player
 * still hold. Both ways of removing go through Vacate, which announces the loss.
 */
#include "game/net/player_manager.h"

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "game/core/events/player_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/controller_monitor.h"
#include "game/input/reconnect_prompts.h"
#include "game/net/lobby_player.h"
#include "game/platform/rich_presence_manager.h"

namespace tarnwick {

namespace {

std::unique_ptr<PlayerManager> playerManager;
// The constant exists only so that the reset is registered at start-up; after a reset, Instance
// builds a new manager.
const bool forgetsPlayerManager = Resets::Add(Resets::Engine, [] { playerManager.reset(); });

}  // namespace

PlayerManager& PlayerManager::Instance() {
    if (!playerManager) playerManager.reset(new PlayerManager);
    return *playerManager;
}

PlayerManager::PlayerManager() {
    maxPlayers = GameTuning::Instance().maxPlayers;
    playerList.resize(maxPlayers);
}

Ref<Player> PlayerManager::AddPlayer(Ref<Controller> controller) {
    // If only number 2 is free, the index is 1 and the new player gets number 2 again. With no
    // free place the result is null and nothing is announced.
    const int slot = IndexOf(playerList, nullptr);
    if (slot < 0) return nullptr;
    Player& player = *everyPlayer.emplace_back(std::make_unique<Player>(slot + 1));
    // The place is filled first, because SetUseController sends an event whose listeners may look
    // the player up.
    playerList[slot] = player;
    player.SetUseController(controller);
    GameEventManager::SendEvent(LocalPlayerAddedEvent(player));
    return player;
}

Ref<Player> PlayerManager::GetPlayer(int number) const {
    return CheckNumber(number) ? playerList[number - 1] : nullptr;
}

Ref<Player> PlayerManager::RemovePlayer(int number) {
    // Vacate indexes the list unchecked, so the number is tested before it.
    const Ref<Player> removed = CheckNumber(number) ? Vacate(number) : nullptr;
    if (removed) ReconnectPrompts::Set(number, false);
    return removed;
}

void PlayerManager::ClearAllPlayers() {
    Log::Info("Clearing all players");
    for (int number = 1; number <= maxPlayers; ++number) Vacate(number);
    ControllerMonitor::Instance().ClearAllJoinedControllers();
    ReconnectPrompts::ClearAll();
}

void PlayerManager::ClearFirstLogin(bool sendEvent) {
    Log::Info("Clearing first logged in player");
    firstUserLoggedIn = false;
    if (sendEvent) GameEventManager::SendEvent(DrivingPlayerRemovedEvent(""));
}

std::vector<Ref<Player>> PlayerManager::Players() const {
    // A copy without the gaps, so an index here says nothing of the number: with 1 and 3 present,
    // index 1 holds player 3.
    auto present = playerList;
    RemoveAbsent(present);
    return present;
}

bool PlayerManager::CheckNumber(int number) const {
    if (number >= 1 && number <= maxPlayers) return true;
    Log::Warning("Chosen player {} is out of range", number);
    return false;
}

Ref<Player> PlayerManager::Vacate(int number) {
    // Emptied before the event goes out, so listeners no longer find the player by number, and a
    // second call for the same number announces nothing.
    const Ref<Player> player = std::exchange(playerList[number - 1], nullptr);
    if (!player) return nullptr;
    RichPresenceManager::Instance().SetDefaultPresenceString(player);
    player->removed = true;
    GameEventManager::SendEvent(LocalPlayerRemovedEvent(player));
    return player;
}

}  // namespace tarnwick
