#pragma once

#include "game/blocks/placeable.h"

namespace tarnwick {

/// A piece that does something during play. Every phase change resets it and makes it inactive; the match activates it
/// when a run starts, and it then acts until the game is paused.
class ActiveBlock : public Placeable {
public:
    /// Once a frame, after each physics step, or never.
    enum class ActMode { UPDATE, FIXED, NEVER };

    ActMode actUpdateMode = ActMode::FIXED;

    bool Active() const { return isActive; }
    /// Calls Activate when it was inactive.
    void SetActive(bool active);
    bool Paused() const { return paused || scoreboard; }

    /// What it does in each frame or step of a run. A piece whose class has nothing to do here acts no more once this
    /// is first called.
    virtual void Act(float /*deltaTime*/) { actsNothing = true; }
    virtual void Activate() {}
    virtual void Reset() {}
    virtual void Pause() {}
    virtual void Unpause() {}
    virtual Wait TimeToWaitForResetReactivation() { return NextStep(); }
    /// For a new attempt within one phase: resets, waits, and acts again.
    Routine CompleteReset();

    void Disable() override;
    void ToPlayMode() override;
    void ToPlaceMode(bool enableSelection) override;
    void ToSuddenDeath() override;
    void HandleEvent(GameEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override { actLoop.Stop(); }

    bool isActive = false;
    bool paused = false;
    bool scoreboard = false;

private:
    Routine ActLoop();
    void ResetForPhase();

    RoutineHandle actLoop;
    bool actsNothing = false;
};

}  // namespace tarnwick
