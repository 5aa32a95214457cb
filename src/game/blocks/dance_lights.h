#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Animator;
class SpriteRenderer;

/// One light show of the fair: its animator plays the show while "Enabled" is on.
class DanceLightGroup : public Component {
public:
    Ref<tarnwick::Animator> animator;
    /// Its lamps and beams.
    std::vector<Ref<SpriteRenderer>> srs;

    void Activate(bool on);
    void Deactivate() { Activate(false); }
    void Pause();
    void Unpause();

protected:
    void Awake() override;
};

/// Plays the groups one after another, a new one at each run, and round again after the last; while players build,
/// the last show winds down and its lamps stay where they are.
class DanceLightSystem : public Component, public IGameEventListener {
public:
    std::vector<Ref<DanceLightGroup>> danceLightGroups;
    Ref<DanceLightGroup> currentDanceLightGroup;
    /// The groups in the order they come, the current one at the back.
    std::deque<Ref<DanceLightGroup>> danceLights;

    void StartNewLightSequence();
    void EnterBuildMode();
    void Pause();
    void Unpause();
    void HandleEvent(GameEvent& e) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tarnwick
