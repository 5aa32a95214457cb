#pragma once

#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;

/// A wave whose every move is its animation: it rolls while players run, once only in sudden death, and goes back to
/// rest at each reset.
class WaveMoveV2 : public ActiveBlock {
public:
    Ref<tarnwick::Animator> animator;
    bool waving = false;

    void InstantReset();
    void SpriteAssignmentRule(SpriteRenderer&) override {}
    void ToSuddenDeath() override;
    void Activate() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void HandleEvent(GameEvent& e) override;

private:
    /// A reset can cut the wave between its hold of respawns and its release.
    void ReleaseHolds();
};

}  // namespace tarnwick
