#pragma once

#include <SDL_render.h>

#include "engine/core/math.h"
#include "engine/render/surface.h"

namespace tarnwick {

/// A texture on the graphics device. All hold premultiplied alpha: edges filter cleanly, and a vertex with colour but
/// no alpha adds light without leaving the batch.
class Sheet {
public:
    enum class Use { Pictures, Target };

    Sheet(SDL_Renderer& renderer, Int2 size, Use use);

    static SDL_BlendMode BlendMode();
    /// A small white sheet for plain colours blended in `mode`, whatever it keeps of the target's alpha.
    static std::unique_ptr<Sheet> Plain(SDL_Renderer& renderer, SDL_BlendMode mode);

    /// `corner` counts from the top left. With `rim`, the picture's edge is repeated one pixel outwards, so that
    /// filtering never reaches a neighbour.
    void Upload(const Bitmap& picture, Int2 corner, bool rim);

    SDL_Texture* Get() const { return texture.get(); }
    Int2 Size() const { return size; }

    bool isAtlasPage = false;  // then its top left corner is white, for plain fills
    std::int64_t lastUsedFrame = 0;

private:
    std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>> texture;
    Int2 size;
};

}  // namespace tarnwick
