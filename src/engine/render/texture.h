#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace tarnwick {

class Sheet;

/// A picture made at run time, such as a thumbnail. It reaches the graphics device when it is first drawn.
class Texture {
public:
    explicit Texture(Bitmap pixels) : pixels(std::move(pixels)) {}

    /// Empty unless the bytes are a PNG or JPEG picture.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes);

    int Width() const { return pixels.Width(); }
    int Height() const { return pixels.Height(); }
    const Bitmap& Pixels() const { return pixels; }

private:
    friend class Painter;

    Bitmap pixels;
    mutable std::weak_ptr<Sheet> uploaded;
};

}  // namespace tarnwick
