#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"

namespace tarnwick {

class HotSeat;
class LevelSelectController;
class LobbyPlayer;

/// For development: once `startNow` is ticked in the hub, picks `animalsToSelect` for the players there, seats all but
/// the last on the couch, and launches `targetLevel`.
class QuickLevel : public Component {
public:
    bool startNow = false;
    LevelName targetLevel = LevelName::FARM;
    std::vector<Animals> animalsToSelect;

private:
    void Update() override;
    Routine QuickStart();
    static void SeatOnCouch(LevelSelectController& hub, HotSeat& couch, LobbyPlayer& player, int index);

    RoutineHandle running;
};

}  // namespace tarnwick
