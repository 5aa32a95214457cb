/*
 * Moves the decoded bitmap into a shared texture, and gives null when decoding fails.
 */
#include "engine/render/texture.h"

namespace tarnwick {

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
    return decoded ? std::make_shared<Texture>(std::move(*decoded)) : nullptr;
}

}  // namespace tarnwick
