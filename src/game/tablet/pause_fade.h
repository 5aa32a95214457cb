#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Image;
class Text;

/// Dims the screen while the game is paused.
class PauseFade : public Component, public IGameEventListener {
public:
    Ref<Image> solidImage;
    /// Optional: a word over the dimmed screen.
    Ref<Text> pauseText;
    Color pauseColor{0.5f, 0.5f, 0.5f, 0.5f};
    Color fadeColor = colors::kClear;
    Color pauseTextColor{0.5f, 0.5f, 0.5f, 0.5f};
    Color fadeTextColor = colors::kClear;

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    Routine Fade(bool fadingIn);
    void Rest(bool paused);

    /// How far the paused look is reached, so that a reversed fade goes on from there.
    float fadeAmt = 0;
    RoutineHandle fade;
};

}  // namespace tarnwick
