#pragma once

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/surface.h"

namespace tarnwick {

/// The font files behind `Font`. It exists only while there is a window.
class Typeface {
public:
    struct Glyph {
        Bitmap pixels;  // white; empty for a blank
        Vec2 corner;    // the bottom left, in pixels from the pen
    };

    Typeface();
    ~Typeface();

    bool IsLoaded() const { return latin != nullptr; }
    float Advance(char32_t character);
    /// With `outline`, only a rim of that many pixels.
    Glyph Rasterise(char32_t character, int size, int outline);

private:
    struct CloseFace {
        void operator()(TTF_Font* face) const;
    };
    using Face = std::unique_ptr<TTF_Font, CloseFace>;

    TTF_Font* FaceFor(char32_t character, int size);

    Face latin;
    Face chinese;  // opened on first need
    std::unordered_map<char32_t, float> advances;
};

}  // namespace tarnwick
