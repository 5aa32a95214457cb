#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tarnwick {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

/// The drawing surface, in pixels from its bottom left corner. With no window it reads 1280 x 720 until it is set.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();

    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    static bool VSync();
    static void SetVSync(bool on);

    /// The mode of the monitor that shows the window.
    static Resolution CurrentResolution();
    /// The monitor's modes, smallest first.
    static std::vector<Resolution> Resolutions();

    /// 0 is full quality; each step up to 2 halves the pixels spent on art.
    static int TextureQualityLimit();
    static void SetTextureQualityLimit(int limit);
};

}  // namespace tarnwick
