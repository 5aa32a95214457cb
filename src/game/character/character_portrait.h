#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace tarnwick {

/// A player's face on a board, with a crown while in the lead and a sign for building or running.
class CharacterPortrait : public Component {
public:
    std::vector<Sprite> Icons;
    std::vector<Sprite> Phases;
    Ref<SpriteRenderer> Icon;
    Ref<SpriteRenderer> Phase;
    Ref<SpriteRenderer> Name;
    Ref<SpriteRenderer> Crown;
    int CurrentPhase = 0;

    bool Winning() const { return winning; }
    void SetWinning(bool value) {
        winning = value;
        Crown->SetEnabled(value);
    }
    void SwapPhase() {
        CurrentPhase = 1 - CurrentPhase;
        Phase->sprite = Phases.at(CurrentPhase);
    }

private:
    void Start() override { SetWinning(false); }

    bool winning = false;
};

}  // namespace tarnwick
