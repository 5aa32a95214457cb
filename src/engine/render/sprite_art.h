#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace tarnwick {

struct ArtFile;

/// What a Sprite stands for. It is made once for each name and lasts for the run.
struct SpriteArt {
    std::string name;
    ArtFile* file = nullptr;  // null for art that is missing or composed
    std::string symbol;       // empty for a whole file
    Rect viewBox;             // y runs down, as in the file
    float pixelsPerUnit = 48;
    Sprite::Border border;
    std::function<std::vector<Sprite::Layer>()> compose;

    bool Exists() const { return file || compose; }
    Bitmap Rasterise(int width, int height) const;
};

}  // namespace tarnwick
