#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

class CharacterPortrait;

/// A queue of portraits with the player whose turn it is in front. Players count from 0.
class TurnIndicator : public Component {
public:
    Template portraitPrefab;
    // Indexed by the animal's number less 1.
    std::vector<Sprite> buildSprites, runSprites, nameSprites;
    /// In its own space, the front first.
    std::vector<Vec2> portraitPositions;

    std::vector<Ref<CharacterPortrait>> portraits;

    void SetPlayerCount(int players);
    void SetPlayerCharacter(int player, int character);
    void SwapPhase(int player);
    void SetWinning(int player, bool winning);

private:
    Ref<CharacterPortrait> PortraitOf(int player) const;
    void Arrange();

    int positionOffset = 0;
};

}  // namespace tarnwick
