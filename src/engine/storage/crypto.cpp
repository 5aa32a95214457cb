#include "engine/storage/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "engine/storage/encoding.h"

namespace tarnwick::Crypto {
namespace {

std::string DigestHex(const EVP_MD* kind, std::string_view data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, kind, nullptr) != 1) {
        throw std::runtime_error("The digest could not be computed");
    }
    return ToHex({digest.data(), size});
}

}  // namespace

std::string Md5Hex(std::string_view data) { return DigestHex(EVP_md5(), data); }
std::string Sha1Hex(std::string_view data) { return DigestHex(EVP_sha1(), data); }
std::string Sha256Hex(std::string_view data) { return DigestHex(EVP_sha256(), data); }

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(data).data(), data.size(), digest.data(),
              &size)) {
        throw std::runtime_error("The digest could not be computed");
    }
    return ToHex({digest.data(), size});
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes to be had");
    return bytes;
}

std::string RandomToken(std::size_t byteCount) { return ToHex(RandomBytes(byteCount)); }

std::string NewGuid(bool hyphens) {
    Bytes bytes = RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the usual variant
    std::string text = ToHex(bytes);
    if (hyphens) {
        for (const std::size_t position : {8U, 13U, 18U, 23U}) text.insert(position, 1, '-');
    }
    return text;
}

}  // namespace tarnwick::Crypto
