#pragma once

#include "engine/core/ref.h"
#include "game/core/game_event.h"

namespace tarnwick {

class StatTracker;

/// Follows play into the saves that the tracker keeps: counts games, rounds and pieces, keeps the skill that the room
/// reports, seats the players on the save, and carries out the cheats that unlock things. The tracker makes one for
/// itself (`StatTracker::followPlay`).
class StatCounter : public Object, public IGameEventListener {
public:
    explicit StatCounter(StatTracker& tracker);

    void HandleEvent(GameEvent& e) override;
    /// Seats the local player on the main save while on the main controller.
    void OnLocalPlayerAdded(int playerLocalNumber);

private:
    StatTracker& tracker;
};

}  // namespace tarnwick
