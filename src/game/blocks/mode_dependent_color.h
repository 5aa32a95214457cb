#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/core/game_mode.h"

namespace tarnwick {

class SpriteRenderer;

/// Gives the sprites of its object a colour for each game mode, and fades them to the new one when the mode switches.
class ModeDependentColor : public Component, public IGameEventListener {
public:
    Color partyModeColor{1, 1, 1, 1};
    Color creativeModeColor{1, 1, 1, 1};
    Color challengeModeColor{1, 1, 1, 1};
    Color freeplayModeColor{1, 1, 1, 1};
    std::vector<Ref<SpriteRenderer>> sRs;  // found when it starts
    float changeSpeedMultiplier = 1;       // a change takes 1 / this seconds
    GameMode previousGameMode = GameMode::FREEPLAY;
    GameMode targetGameMode = GameMode::FREEPLAY;

    /// Cyan for a value outside the four modes, which stands out.
    Color GetColor(GameMode mode) const;
    void ChangeModes(GameMode mode);
    void SetColor(float t);
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
    Routine ChangeColours(GameMode mode);

    RoutineHandle changing;
};

}  // namespace tarnwick
