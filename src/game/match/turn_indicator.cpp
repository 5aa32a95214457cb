#include "game/match/turn_indicator.h"

#include "engine/core/collections.h"
#include "game/character/character_portrait.h"

namespace tarnwick {

Ref<CharacterPortrait> TurnIndicator::PortraitOf(int player) const {
    return player >= 0 && player < Count(Portraits) ? Portraits[player] : nullptr;
}

void TurnIndicator::SetPlayerCount(int players) {
    if (players < 1 || players > Count(PortraitPositions)) {
        Log::Error("TurnIndicator.SetPlayerCount: invalid number of players: {}", players);
        return;
    }
    for (const auto& old : std::exchange(Portraits, {})) Destroy(old->SceneObject());
    for (int i = 0; i < players; ++i)
        Portraits.emplace_back(Instantiate<CharacterPortrait>(PortraitPrefab, SceneObject()));
    positionOffset = 0;
    Arrange();
}

void TurnIndicator::Arrange() {
    for (int i = 0; i < Count(Portraits); ++i) {
        const int place = (i + positionOffset) % Count(Portraits);
        Portraits[i]->SceneObject().SetLocalPosition(PortraitPositions[place]);
        Portraits[i]->SceneObject().SetLocalScale(place == 0 ? 1.0f : 0.5f);
    }
}

void TurnIndicator::SetPlayerCharacter(int player, int character) {
    const auto portrait = PortraitOf(player);
    if (!portrait) return;
    portrait->Icons = {BuildSprites.at(character - 1), RunSprites.at(character - 1)};
    portrait->Icon->sprite = portrait->Icons.at(portrait->CurrentPhase);
    portrait->Name->sprite = NameSprites.at(character - 1);
}

void TurnIndicator::NextTurn() {
    Log::Info("Going to next turn");
    if (Portraits.empty()) return;
    positionOffset = (positionOffset + Count(Portraits) - 1) % Count(Portraits);
    Arrange();
}

void TurnIndicator::SwapPhase(int player) {
    Log::Info("Swapping phase for {}", player);
    if (const auto portrait = PortraitOf(player)) portrait->SwapPhase();
}

void TurnIndicator::SetWinning(int player, bool winning) {
    if (const auto portrait = PortraitOf(player)) portrait->SetWinning(winning);
}

}  // namespace tarnwick
