#pragma once

#include "engine/ui/text.h"
#include "game/frame/game_tuning.h"

namespace tarnwick {

/// Colours the text below it by whether something has been beaten.
class WinState : public Component {
public:
    bool beat = false;

    void Beat() {
        beat = true;
        text->color = GameTuning::Instance().beatColor;
    }
    void Reset() {
        beat = false;
        text->color = GameTuning::Instance().unbeatColor;
    }

private:
    void Start() override {
        text = GetComponentInChildren<Text>();
        text->color = GameTuning::Instance().unbeatColor;
    }

    Ref<Text> text;
};

}  // namespace tarnwick
