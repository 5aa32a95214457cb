#pragma once

#include <optional>

#include "engine/storage/bytes.h"

namespace tarnwick {

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
inline std::string ToBase64(std::string_view text) { return ToBase64(AsBytes(text)); }

/// White space is skipped. Anything else that is not well-formed Base64 gives nothing.
std::optional<Bytes> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

}  // namespace tarnwick
