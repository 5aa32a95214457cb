#pragma once

#include "engine/ui/text.h"
#include "game/frame/game_settings.h"

namespace tarnwick {

/// Colours the text below it by whether something has been beaten.
class WinState : public Component {
public:
    bool beat = false;

    void Beat() {
        beat = true;
        text->color = GameSettings::GetInstance().beatColor;
    }
    void Reset() {
        beat = false;
        text->color = GameSettings::GetInstance().unbeatColor;
    }

private:
    void Start() override {
        text = GetComponentInChildren<Text>();
        text->color = GameSettings::GetInstance().unbeatColor;
    }

    Ref<Text> text;
};

}  // namespace tarnwick
