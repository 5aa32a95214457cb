#pragma once

#include <SDL_image.h>

#include "engine/core/shared_library.h"

namespace tarnwick {

/// The picture library's functions, from its library, which is opened with the first picture read or written.
struct ImageLibrary {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    TARNWICK_LIBRARY_FUNCTION(init, IMG_Init);
    TARNWICK_LIBRARY_FUNCTION(LoadPNG_RW, IMG_LoadPNG_RW);
    TARNWICK_LIBRARY_FUNCTION(LoadJPG_RW, IMG_LoadJPG_RW);
    TARNWICK_LIBRARY_FUNCTION(LoadTyped_RW, IMG_LoadTyped_RW);
    TARNWICK_LIBRARY_FUNCTION(SavePNG_RW, IMG_SavePNG_RW);
    TARNWICK_LIBRARY_FUNCTION(SaveJPG_RW, IMG_SaveJPG_RW);
};

const ImageLibrary& Img();

}  // namespace tarnwick
