#pragma once

#include <SDL_image.h>

namespace tarnwick {

/// The picture library's functions, from its library, which is opened with the first picture read or written.
struct ImageLibrary {
    decltype(IMG_Init)* init;
    decltype(IMG_LoadPNG_RW)* LoadPNG_RW;
    decltype(IMG_LoadJPG_RW)* LoadJPG_RW;
    decltype(IMG_LoadTyped_RW)* LoadTyped_RW;
    decltype(IMG_SavePNG_RW)* SavePNG_RW;
    decltype(IMG_SaveJPG_RW)* SaveJPG_RW;
};

const ImageLibrary& Img();

}  // namespace tarnwick
