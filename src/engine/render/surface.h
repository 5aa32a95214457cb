#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace tarnwick {

/// Frees an SDL object with the function that SDL has for it.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;

/// Empty for no surface.
Bitmap ToBitmap(const Surface& surface);

}  // namespace tarnwick
