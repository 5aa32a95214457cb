#pragma once

#include <stdexcept>

#include "engine/storage/bytes.h"

namespace tarnwick {

class LzmaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The LZMA-alone layout: five property bytes, the real size in eight little-endian bytes, a stream with no end marker.
namespace Lzma {

inline constexpr std::size_t kDefaultSizeLimit = std::size_t{64} << 20;

Bytes Compress(ByteView plain);

/// Throws LzmaError for damaged or truncated input, and for input that unpacks to more than `maxBytes`.
Bytes Decompress(ByteView packed, std::size_t maxBytes = kDefaultSizeLimit);

}  // namespace Lzma
}  // namespace tarnwick
