/*
 * Measures and rasterises single characters with SDL_ttf, taking them from a Latin face or, where
 * that lacks them, a Chinese one. `FaceFor` picks the face and sets its size, which stays on the
 * shared face until the next call, so `Advance` and `Rasterise` both go through it before they ask
 * for metrics. `Rasterise` works out where the pen lies in the picture, and `Trim` then cuts the
 * picture down without moving the ink relative to the pen.
 */
#include "engine/render/typeface.h"

#include "engine/core/shared_library.h"

namespace tarnwick {
namespace {

constexpr const char* kLatinFile = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
constexpr const char* kChineseFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Measuring this large keeps the rounding small: an advance of 612 pixels becomes 0.612 of the
// font size.
constexpr int kMeasuringSize = 1000;  // advances come in whole pixels

/// The font library's functions, from its library, which is opened with the first window.
struct FontLibrary {
    // Stays ahead of the functions, since members are initialised in the order of their
    // declaration.
    SharedLibrary library{"libSDL2_ttf-2.0.so.0"};
    TARNWICK_LIBRARY_FUNCTION(init, TTF_Init);
    TARNWICK_LIBRARY_FUNCTION(quit, TTF_Quit);
    TARNWICK_LIBRARY_FUNCTION(openFont, TTF_OpenFont);
    TARNWICK_LIBRARY_FUNCTION(closeFont, TTF_CloseFont);
    TARNWICK_LIBRARY_FUNCTION(setFontHinting, TTF_SetFontHinting);
    TARNWICK_LIBRARY_FUNCTION(setFontSize, TTF_SetFontSize);
    TARNWICK_LIBRARY_FUNCTION(setFontOutline, TTF_SetFontOutline);
    TARNWICK_LIBRARY_FUNCTION(fontAscent, TTF_FontAscent);
    TARNWICK_LIBRARY_FUNCTION(glyphIsProvided32, TTF_GlyphIsProvided32);
    TARNWICK_LIBRARY_FUNCTION(glyphMetrics32, TTF_GlyphMetrics32);
    TARNWICK_LIBRARY_FUNCTION(RenderGlyph32_Blended, TTF_RenderGlyph32_Blended);
};

const FontLibrary& Ttf() {
    static const FontLibrary fonts;
    return fonts;
}

TTF_Font* OpenFace(const char* file) {
    TTF_Font* face = Ttf().openFont(file, kMeasuringSize);
    if (face) Ttf().setFontHinting(face, TTF_HINTING_NONE);
    return face;
}

/// Cuts `glyph` down to its ink and one clear pixel around it.
void Trim(Typeface::Glyph& glyph) {
    const int width = glyph.pixels.Width();
    const int height = glyph.pixels.Height();
    const std::uint8_t* pixel = glyph.pixels.Bytes().data();
    Int2 low(width, height);
    Int2 high(-1, -1);
    // The bytes start with the top row while `y` counts up from the bottom, so `low` and `high`
    // fit the bottom-left `corner`. The fourth byte of a pixel is its alpha.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, pixel += 4) {
            if (pixel[3] == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), std::max(high.y, y)};
        }
    }
    // `high` is still -1 when no pixel had any alpha, or when there were no pixels at all.
    if (high.x < 0) {
        glyph = {};
        return;
    }
    // Ink in columns 3 to 7 needs 7 columns: five of ink and a clear one on each side. It is
    // pasted at -2, so column 3 lands on column 1, and the corner moves right by 2 to make up for
    // it.
    Bitmap trimmed(high.x - low.x + 3, high.y - low.y + 3);
    trimmed.Paste(glyph.pixels, 1 - low.x, 1 - low.y);
    glyph = {std::move(trimmed), glyph.corner + Vec2(low - 1)};
}

}  // namespace

void Typeface::CloseFace::operator()(TTF_Font* face) const { Ttf().closeFont(face); }

Typeface::Typeface() {
    Ttf().init();
    latin.reset(OpenFace(kLatinFile));
}

Typeface::~Typeface() {
    // The faces are closed by hand because members are destroyed only after this body, when the
    // library would already have quit.
    latin.reset();
    chinese.reset();
    Ttf().quit();
}

TTF_Font* Typeface::FaceFor(char32_t character, int size) {
    TTF_Font* face = latin.get();
    if (!Ttf().glyphIsProvided32(face, character)) {
        if (!chinese) chinese.reset(OpenFace(kChineseFile));
        // If the Chinese face cannot be opened, the Latin one stays in use and draws whatever it
        // has for a missing character.
        if (chinese) face = chinese.get();
    }
    Ttf().setFontSize(face, size);
    return face;
}

float Typeface::Advance(char32_t character) {
    // The result is a fraction of the font size, so one entry per character serves text of every
    // size.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        Ttf().glyphMetrics32(FaceFor(character, kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                             &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Typeface::Glyph Typeface::Rasterise(char32_t character, int size, int outline) {
    TTF_Font* face = FaceFor(character, size);
    int left = 0;
    int top = 0;
    Ttf().glyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The picture is a whole line high, and grows wherever the glyph or its rim reaches out of that line.
    const Int2 penFromTopLeft(std::max(0, -left) + outline, std::max(Ttf().fontAscent(face), top) + outline);

    Ttf().setFontOutline(face, outline);
    Glyph glyph;
    glyph.pixels = ToBitmap(Surface(Ttf().RenderGlyph32_Blended(face, character, {255, 255, 255, 255})));
    // The face is shared, and the metrics above are meant to be read without an outline, which is
    // added to them by hand.
    Ttf().setFontOutline(face, 0);

    // Turns the distance from the top into one from the bottom: with the pen 33 pixels down in a
    // picture 45 high, the corner is at -12.
    glyph.corner = Vec2(-penFromTopLeft.x, penFromTopLeft.y - glyph.pixels.Height());
    Trim(glyph);
    return glyph;
}

}  // namespace tarnwick
