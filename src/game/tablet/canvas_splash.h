#pragma once

#include "engine/core/color.h"
#include "game/tablet/ui_splash_screen.h"

namespace tarnwick {

class CanvasGroup;
class Graphic;

/// A splash of images and texts, of which it changes only the opacity.
class CanvasSplash : public UISplashScreen {
public:
    std::vector<Ref<Graphic>> graphics;
    Ref<CanvasGroup> canvasGroup;

    void Show() override;
    void Hide() override;

protected:
    void Fade(float share) override;

private:
    void Paint(float alpha);
};

/// A splash that tints the sprite on its object.
class SpriteSplash : public UISplashScreen {
public:
    Color startColor = colors::kWhite;
    Color fadeColor{0, 0, 0, 1};

    void Show() override;
    void Hide() override;

private:
    void Fade(float share) override;
};

}  // namespace tarnwick
