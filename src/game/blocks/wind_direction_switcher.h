#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class WindArea;

/// Turns a level's wind at every run to the next way of a fixed sequence, the same on every machine, and shows the
/// windsock that belongs to it: during a run the one of the wind that blows, while players build the next one's.
class WindDirectionSwitcher : public Component, public IGameEventListener {
public:
    /// Only x and y blow; (0, 0, 0) is a calm run.
    std::vector<Vec3> windDirections{{-1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    /// One for each direction, at its index; an empty entry shows nothing.
    std::vector<Ref<GameObject>> goalFlags{{}, {}, {}};
    std::vector<Ref<WindArea>> windAreas;
    /// The index of the next direction. It runs on from run to run and is never reset while the level stands.
    int phaseCounter = 0;

    void OnSequenceChange();
    void UpdateGoalFlags();
    void HandleEvent(GameEvent& e) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tarnwick
