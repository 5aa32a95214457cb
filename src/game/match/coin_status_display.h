#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"

namespace tarnwick {

class Canvas;
class CanvasGroup;
class Image;

/// Beside the challenge's status row: a coin with a check mark, shown while the players carry every coin of the level.
class CoinStatusDisplay : public Component, public IGameEventListener {
public:
    Ref<Image> coin;
    Ref<Image> checkmark;
    Ref<Canvas> iconCanvas;
    Ref<tarnwick::CanvasGroup> canvasGroup;
    /// Unscaled seconds for a whole fade.
    float fadeTime = 0.1f;

    int TotalCoins() const { return totalCoins; }
    int CollectedCoins() const { return collectedCoins; }
    bool Showing() const { return showing; }

    void Show();
    void Reset();
    void SetAlpha(float alpha);
    void FadeToAlpha(float target) { FadeToAlpha(target, fadeTime); }
    void FadeToAlpha(float target, float time);
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    void OnDestroy() override;
    Routine Fade(float target, float time);

    int totalCoins = 0;
    int collectedCoins = 0;
    bool showing = false;
    RoutineHandle fade;
};

}  // namespace tarnwick
