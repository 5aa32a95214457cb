#pragma once

#include <optional>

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

namespace tarnwick {

/// AES-256 in CBC mode with PKCS#7 padding. A message is a fresh random IV followed by its cipher text; the text forms
/// carry that in Base64. The byte forms throw std::invalid_argument on empty data or a key that is not 32 bytes (and
/// std::runtime_error when the cipher refuses the input); the forms with a key text give nothing on any failure.
class CryptoEngine {
public:
    static constexpr std::size_t kAesKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    static std::optional<std::string> AesEncrypt(std::string_view text, std::string_view keyText);
    static std::string AesEncrypt(std::string_view text, ByteView key);
    static Bytes AesEncrypt(ByteView data, ByteView key);

    static std::optional<std::string> AesDecrypt(std::string_view base64, std::string_view keyText);
    static std::string AesDecrypt(std::string_view base64, ByteView key);
    static Bytes AesDecrypt(ByteView data, ByteView key);
};

}  // namespace tarnwick
