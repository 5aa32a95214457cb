#pragma once

#include "engine/storage/bytes.h"

/// Digests, and randomness that is fit for secrets and ignores the game's seed.
namespace tarnwick::Crypto {

// Digests come as lower-case hexadecimal. AsText turns bytes into their argument.
std::string Md5Hex(std::string_view data);
std::string Sha1Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view data);

/// Takes the same time wherever two texts of one length differ.
bool SecretsEqual(std::string_view a, std::string_view b);

Bytes RandomBytes(std::size_t count);

/// `byteCount` random bytes in hexadecimal.
std::string RandomToken(std::size_t byteCount = 16);

/// A random GUID in lower case: 36 characters with hyphens, or 32 without.
std::string NewGuid(bool hyphens = true);

}  // namespace tarnwick::Crypto
