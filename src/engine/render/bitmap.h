#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace tarnwick {

/// A picture in memory: RGBA bytes with straight alpha, top row first. Needs no window and works on any thread.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads PNG or JPEG. Nothing for other or broken data, or for a picture that claims to be absurdly large.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() const;
    /// Writes PNG straight into `file`, which holds no encoded copy in memory; false if it cannot.
    bool SavePng(const std::string& file) const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return rgba.empty(); }
    std::span<std::uint8_t> Bytes() { return rgba; }
    std::span<const std::uint8_t> Bytes() const { return rgba; }

    /// Like screen positions, these count from the bottom left.
    Color Pixel(int x, int y) const;
    void Paste(const Bitmap& source, int x, int y);

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace tarnwick
