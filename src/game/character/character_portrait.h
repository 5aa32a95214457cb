#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace tarnwick {

/// A player's face on a board, with a crown while in the lead and a sign for building or running.
class CharacterPortrait : public Component {
public:
    std::vector<Sprite> icons;
    std::vector<Sprite> phases;
    Ref<SpriteRenderer> icon;
    Ref<SpriteRenderer> phase;
    Ref<SpriteRenderer> name;
    Ref<SpriteRenderer> crown;
    int currentPhase = 0;

    bool Winning() const { return winning; }
    void SetWinning(bool value) {
        winning = value;
        crown->SetEnabled(value);
    }
    void SwapPhase() {
        currentPhase = 1 - currentPhase;
        phase->sprite = phases.at(currentPhase);
    }

private:
    void Start() override { SetWinning(false); }

    bool winning = false;
};

}  // namespace tarnwick
