#pragma once

#include <string>

#include "engine/core/collections.h"
#include "engine/core/ref.h"
#include "game/core/game_event.h"
#include "game/core/game_phase.h"

namespace tarnwick {

/// Notices local players who never sprint or never turn a piece.
class ControlTipData : public Object, public IGameEventListener {
public:
    enum class KnowledgeType { SPRINT, ROTATE };

    // Phases to let pass before the next tip of each kind.
    int roundsTillNextRunRound = 0;
    int roundsTillNextBuildRound = 0;

    ControlTipData();

    /// Starts the count of phases over, for everybody.
    void AddLocalPlayer(int networkNumber, std::string name);
    void ReceiveInput(int networkNumber, KnowledgeType knowledgeType);
    /// True when a player has gone too many rounds without that control.
    bool AskForHint(KnowledgeType type, bool debugMessageOn = false) const;

    void HandleEvent(GameEvent& e) override;

private:
    struct PlayerKnowledge {
        std::string playerName;
        int usedSprint = 0;
        int usedRotate = 0;
    };

    void CountPhase(GamePhase phase);

    /// By network number.
    OrderedMap<int, PlayerKnowledge> playerKnowledgeDictionary;
    // Phases since a local player last joined.
    int runRounds = 0;
    int buildRounds = 0;
    GamePhase lastPhase = GamePhase::NONE;
};

}  // namespace tarnwick
