/*
 * Carries the lives from the rules to the players and their boxes. Initialize draws each box at 0,
 * OnStartNewMatch gives the boxes their animals and first lives, and OnStartNewRound refills them
 * where the mode counts by the round. Calls for one player reach their box through BoxOf.
 */
#include "game/match/lives_display_controller.h"

#include "game/character/hold_b_to_give_up.h"
#include "game/match/game_control.h"
#include "game/match/lives_display_box.h"
#include "game/net/game_player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

// Network number 1 is box 0. A number without a box, 0 included, makes at() throw.
LivesDisplayBox& LivesDisplayController::BoxOf(int networkNumber) const {
    return *livesDisplayBoxes.at(networkNumber - 1);
}

void LivesDisplayController::Initialize() {
    // Forced, since a box starts with 0 as its last shown count and would otherwise skip the draw.
    for (const auto& box : livesDisplayBoxes) box->SetNumLives(0, true);
}

void LivesDisplayController::OnStartNewMatch() {
    if (RoomRules::Instance().respawnMode == RespawnMode::Off) return;
    for (const auto& player : GameControl::Current()->Players())
        SetPlayerAnimal(player->networkNumber, player->pickedAnimal);
    RefillLives();
}

void LivesDisplayController::OnStartNewRound() {
    // Cleared whatever the mode, so that a respawn left open does not carry into the new round.
    for (const auto& box : livesDisplayBoxes) box->canRespawn = false;
    const RespawnMode mode = RoomRules::Instance().respawnMode;
    if (mode == RespawnMode::LivesPerRound || mode == RespawnMode::RespawnsPerRound) RefillLives();
}

void LivesDisplayController::RefillLives() {
    for (const auto& player : GameControl::Current()->Players()) {
        player->lives = RoomRules::Instance().numRespawns;
        SetPlayerLives(player->networkNumber, player->lives);
    }
}

void LivesDisplayController::SetPlayerLives(int networkNumber, int numLives) {
    BoxOf(networkNumber).SetNumLives(numLives, false);
}

void LivesDisplayController::SetPlayerAnimal(int networkNumber, Animals animal) {
    BoxOf(networkNumber).Initialize(animal);
}

void LivesDisplayController::SetCanRespawn(int networkNumber, bool canRespawn) {
    BoxOf(networkNumber).canRespawn = canRespawn;
}

void LivesDisplayController::SetRespawnButtonFill(int networkNumber, float fillAmount) {
    BoxOf(networkNumber).FillRespawnButton(fillAmount);
}

void LivesDisplayController::SetLocalController(int networkNumber, Ref<Controller> controller) {
    BoxOf(networkNumber).respawnButton->SetLocalController(controller);
}

}  // namespace tarnwick
