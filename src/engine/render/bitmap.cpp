/*
 * Turns PNG and JPEG data into bitmaps and back through SDL_image, and reads and copies pixels in
 * memory. Decode takes the size from the header first, and hands data to a codec only if neither
 * side exceeds kMaxSide. Saving lends the bitmap's own bytes to an SDL surface. Rows are stored
 * from the top down, while Pixel and Paste count y from the bottom up, so both flip the row.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/shared_library.h"
#include "engine/render/image_library.h"
#include "engine/render/surface.h"

namespace tarnwick {
namespace {

constexpr std::int64_t kMaxSide = 8192;

using Bytes = std::span<const std::uint8_t>;
using Stream = std::unique_ptr<SDL_RWops, FreeWith<SDL_RWclose>>;

/// The codecs set themselves up on first use, which is not safe from two threads at once.
void PrepareCodecs() { [[maybe_unused]] static const int prepared = Img().init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The highest byte comes first: 0x01 0x02 gives 1 * 256 + 2 = 258. Callers pass at most four
// bytes, so the result is never negative.
std::int64_t BigEndian(Bytes bytes) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

// IHDR is a PNG's first chunk, with the width at byte 16 and the height at byte 20. The length
// test has to stay in front, since the later ones read as far as byte 23.
bool IsModestPng(Bytes bytes) {
    return bytes.size() > 24 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0 &&
           std::memcmp(&bytes[12], "IHDR", 4) == 0 && BigEndian(bytes.subspan(16, 4)) <= kMaxSide &&
           BigEndian(bytes.subspan(20, 4)) <= kMaxSide;
}

// Walks the segments that follow the two opening bytes until one starts a frame, which holds the
// height and then the width. A segment's length counts its own two bytes but not the marker's,
// hence the 2 added: a length of 16 at byte 2 leads to byte 20.
bool IsModestJpeg(Bytes bytes) {
    if (bytes.size() < 2 || BigEndian(bytes.first(2)) != 0xffd8) return false;
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xff;
         at += 2 + BigEndian(bytes.subspan(at + 2, 2))) {
        const std::uint8_t marker = bytes[at + 1];
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame)
            return std::max(BigEndian(bytes.subspan(at + 5, 2)), BigEndian(bytes.subspan(at + 7, 2))) <= kMaxSide;
    }
    // The chain broke or the data ran out before a frame, so the size is unknown and the picture
    // is refused.
    return false;
}

// The surface borrows the pixels without copying them, so the bitmap must outlive it.
Surface SurfaceOf(const Bitmap& bitmap) {
    PrepareCodecs();
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Bytes().data()), bitmap.Width(),
                                                      bitmap.Height(), 32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32));
}

std::vector<std::uint8_t> Encode(const Bitmap& bitmap, auto save) {
    if (bitmap.Empty()) return {};
    const Surface surface = SurfaceOf(bitmap);
    // More than noise takes in either format. Left unset, the pages that the encoder never reaches take no memory;
    // zeroed, a screenshot's buffer cost twice the picture, if only for a moment.
    const std::size_t room = bitmap.Bytes().size() * 2 + 4096;
    const auto encoded = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    const Stream stream(SDL_RWFromMem(encoded.get(), static_cast<int>(room)));
    if (save(surface.get(), stream.get()) != 0) return {};
    // The stream stands just behind the last byte written, so its position is the encoded length.
    return {encoded.get(), encoded.get() + SDL_RWtell(stream.get())};
}

}  // namespace

const ImageLibrary& Img() {
    static const ImageLibrary functions;
    return functions;
}

// A null surface, as from a failed load, gives an empty bitmap. The second conversion keeps the
// format and only closes up the rows, which SDL may pad to a longer pitch.
Bitmap ToBitmap(const Surface& surface) {
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Bytes().data(), rgba->w * 4);
    return bitmap;
}

// `this->` picks the clamped members over the parameters, so a negative side counts as 0.
Bitmap::Bitmap(int width, int height, Color fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), rgba(std::size_t{4} * this->width * this->height) {
    if (fill == colors::kClear) return;
    const std::uint8_t pixel[] = {Color::ToByte(fill.r), Color::ToByte(fill.g), Color::ToByte(fill.b),
                                  Color::ToByte(fill.a)};
    for (std::size_t at = 0; at < rgba.size(); at += 4) std::memcpy(&rgba[at], pixel, 4);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    const bool png = IsModestPng(bytes);
    if (!png && !IsModestJpeg(bytes)) return std::nullopt;
    PrepareCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Bitmap bitmap = ToBitmap(Surface(png ? Img().LoadPNG_RW(stream.get()) : Img().LoadJPG_RW(stream.get())));
    if (bitmap.Empty()) return std::nullopt;
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return Img().SavePNG_RW(surface, stream, 0); });
}

bool Bitmap::SavePng(const std::string& file) const {
    if (Empty()) return false;
    const Surface surface = SurfaceOf(*this);
    const Stream stream(SDL_RWFromFile(file.c_str(), "wb"));
    return surface && stream && Img().SavePNG_RW(surface.get(), stream.get(), 0) == 0;
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return Img().SaveJPG_RW(surface, stream, 0, quality);
    });
}

Color Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return colors::kClear;
    const std::uint8_t* pixel = &rgba[std::size_t{4} * ((height - 1 - y) * width + x)];
    const auto channel = [pixel](int index) { return static_cast<float>(pixel[index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int columns = std::min(x + source.width, width) - left;
    if (columns <= 0) return;
    // Both loops of bounds clip to the target: a source 8 wide pasted at x = -3 has left = 0 and
    // at most 5 columns, read from its column 3 on. Pixels are replaced, alpha included, not
    // blended.
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        const std::size_t from = (source.height - 1 - (row - y)) * source.width + left - x;
        const std::size_t to = (height - 1 - row) * width + left;
        std::memcpy(&rgba[to * 4], &source.rgba[from * 4], std::size_t{4} * columns);
    }
}

}  // namespace tarnwick
