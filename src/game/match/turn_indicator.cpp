/*
 * Lays out one portrait per player in a queue, the front one at full size and the others at half.
 * SetPlayerCount() builds the portraits and must come first, since the per-player methods look
 * them up through PortraitOf(). A number outside the list gives null there, and those methods then
 * leave the queue as it is.
 */
#include "game/match/turn_indicator.h"

#include "engine/core/collections.h"
#include "game/character/character_portrait.h"

namespace tarnwick {

Ref<CharacterPortrait> TurnIndicator::PortraitOf(int player) const {
    return player >= 0 && player < Count(portraits) ? portraits[player] : nullptr;
}

void TurnIndicator::SetPlayerCount(int players) {
    // Arrange() takes a position for each portrait, so there can be no more players than
    // positions.
    if (players < 1 || players > Count(portraitPositions)) {
        Log::Error("TurnIndicator.SetPlayerCount: invalid number of players: {}", players);
        return;
    }
    for (const auto& old : std::exchange(portraits, {})) Destroy(old->SceneObject());
    for (int i = 0; i < players; ++i)
        portraits.emplace_back(Instantiate<CharacterPortrait>(portraitPrefab, SceneObject()));
    positionOffset = 0;
    Arrange();
}

void TurnIndicator::Arrange() {
    for (int i = 0; i < Count(portraits); ++i) {
        const int place = (i + positionOffset) % Count(portraits);
        portraits[i]->SceneObject().SetLocalPosition(portraitPositions[place]);
        portraits[i]->SceneObject().SetLocalScale(place == 0 ? 1.0f : 0.5f);
    }
}

void TurnIndicator::SetPlayerCharacter(int player, int character) {
    const auto portrait = PortraitOf(player);
    if (!portrait) return;
    // Animals count from 1, so 3 reads index 2, and 0 makes at() throw. The order matters, because
    // currentPhase indexes this list.
    portrait->icons = {buildSprites.at(character - 1), runSprites.at(character - 1)};
    portrait->icon->sprite = portrait->icons.at(portrait->currentPhase);
    portrait->name->sprite = nameSprites.at(character - 1);
}

void TurnIndicator::SwapPhase(int player) {
    Log::Info("Swapping phase for {}", player);
    if (const auto portrait = PortraitOf(player)) portrait->SwapPhase();
}

void TurnIndicator::SetWinning(int player, bool winning) {
    if (const auto portrait = PortraitOf(player)) portrait->SetWinning(winning);
}

}  // namespace tarnwick
