/*
 * Makes textures and fills them with pictures. `Upload` multiplies colour by alpha on the way in,
 * and the blend mode set in the constructor counts on that, so the two must change together.
 */
#include "engine/render/sheet.h"

#include "engine/core/log.h"

namespace tarnwick {

Sheet::Sheet(SDL_Renderer& renderer, Int2 size, Use use)
    : texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                                use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size.x,
                                size.y)),
      size(size) {
    // A failure is logged and not thrown, so `Get()` may return null.
    if (!texture) Log::Error("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
    SDL_SetTextureBlendMode(Get(), BlendMode());
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
}

SDL_BlendMode Sheet::BlendMode() {
    // The source factor is one because colour already carries its alpha; the target keeps the
    // share that the source's alpha leaves.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::unique_ptr<Sheet> Sheet::Plain(SDL_Renderer& renderer, SDL_BlendMode mode) {
    auto sheet = std::make_unique<Sheet>(renderer, Int2{4, 4}, Use::Pictures);
    Bitmap white(4, 4);
    std::fill(white.Bytes().begin(), white.Bytes().end(), std::uint8_t{255});
    sheet->Upload(white, {0, 0}, false);
    // Replaces the blend mode that the constructor set. If the device refuses, the sheet is still
    // returned.
    if (SDL_SetTextureBlendMode(sheet->Get(), mode) != 0) {
        Log::Warning("The graphics device cannot blend light: {}", SDL_GetError());
    }
    return sheet;
}

void Sheet::Upload(const Bitmap& picture, Int2 corner, bool rim) {
    if (picture.Empty()) return;
    const int margin = rim ? 1 : 0;
    const int width = picture.Width();
    const int height = picture.Height();
    // `corner` is where the picture itself lands, so a rim needs a free pixel on every side: a 4 x
    // 4 picture at (10, 10) writes 6 x 6 pixels from (9, 9).
    const SDL_Rect area{corner.x - margin, corner.y - margin, width + 2 * margin, height + 2 * margin};

    std::vector<std::uint8_t> premultiplied(std::size_t{4} * area.w * area.h);
    const std::uint8_t* pixels = picture.Bytes().data();
    std::uint8_t* to = premultiplied.data();
    for (int y = -margin; y < height + margin; ++y) {
        // Clamping repeats the edge: row -1 reads row 0.
        const std::uint8_t* row = pixels + std::size_t{4} * width * std::clamp(y, 0, height - 1);
        for (int x = -margin; x < width + margin; ++x) {
            const std::uint8_t* from = row + std::size_t{4} * std::clamp(x, 0, width - 1);
            // Adding 127 rounds to the nearest value: 1 at alpha 200 becomes 1, not 0.
            for (int channel = 0; channel < 3; ++channel) *to++ = (from[channel] * from[3] + 127) / 255;
            *to++ = from[3];
        }
    }
    SDL_UpdateTexture(Get(), &area, premultiplied.data(), area.w * 4);
}

}  // namespace tarnwick
