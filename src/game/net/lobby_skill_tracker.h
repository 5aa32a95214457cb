#pragma once

#include <array>
#include <optional>

#include "engine/net/net_component.h"
#include "game/core/game_event.h"
#include "game/core/net_enums.h"
#include "game/net/skill_calculator.h"

namespace tarnwick {

class LobbyPlayer;
struct GameResultsEvent;

/// Keeps the players' skill ratings and renews them after each match. The host sends the new ones to every machine,
/// which saves those of its own players.
class LobbySkillTracker : public NetComponent, public IGameEventListener {
public:
    /// By network number less 1.
    std::array<std::optional<Rating>, kLobbySlots> ratings;

    void HandleEvent(GameEvent& e) override;

private:
    void Awake() override;
    Routine WaitForSkill(Ref<LobbyPlayer> player);
    void RateMatch(const GameResultsEvent& match);
};

}  // namespace tarnwick
