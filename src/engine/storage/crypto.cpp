/*
 * Wraps OpenSSL's digests, keyed digest, random source and AES-256-CBC in functions that take
 * views and return owned strings or bytes. Tokens and GUIDs are random bytes passed through the
 * same ToHex as the digests. Encryption is layered: the key-text overloads call the Base64 ones,
 * which call the byte ones, which check their arguments and leave the work to RunCipher.
 * Exceptions rise through these layers until the key-text overloads turn them into an empty
 * optional.
 */
#include "engine/storage/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <fmt/core.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/storage/encoding.h"

namespace tarnwick::Crypto {
namespace {

// The buffer has room for OpenSSL's longest digest, and `size` reports how much of it this kind
// filled: 16 bytes for MD5, hence 32 digits, and 32 bytes for SHA-256, hence 64.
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
    // HMAC signals failure with a null pointer, not with a status that can be compared to 1.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(data).data(), data.size(), digest.data(),
              &size)) {
        throw std::runtime_error("The digest could not be computed");
    }
    return ToHex({digest.data(), size});
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The lengths must match before CRYPTO_memcmp runs, since it reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    // RAND_bytes can fail with 0 or with a negative number, so the test is for exactly 1.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes to be had");
    return bytes;
}

std::string RandomToken(std::size_t byteCount) { return ToHex(RandomBytes(byteCount)); }

std::string NewGuid(bool hyphens) {
    Bytes bytes = RandomBytes(16);
    // The low four bits stay random: 0xAB becomes 0x4B, so the thirteenth digit is a 4.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    // The low six bits stay random and the top two become binary 10: 0xFF becomes 0xBF, so the
    // first digit of this byte is 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the usual variant
    std::string text = ToHex(bytes);
    if (hyphens) {
        // Each position allows for the hyphens already put in, so the order must stay ascending:
        // digit offsets 8, 12, 16 and 20 become 8, 13, 18 and 23.
        for (const std::size_t position : {8U, 13U, 18U, 23U}) text.insert(position, 1, '-');
    }
    return text;
}

}  // namespace tarnwick::Crypto

namespace tarnwick {
namespace {

// OpenSSL receives the key as a bare pointer and reads 32 bytes from it, so a wrong length has to
// be stopped here.
void CheckCipherArguments(ByteView data, ByteView key) {
    if (data.empty()) throw std::invalid_argument("data cannot be empty");
    if (key.size() != CryptoEngine::kAesKeySize) {
        throw std::invalid_argument(fmt::format("{0} must be length of {1}", "key", CryptoEngine::kAesKeySize));
    }
}

/// Runs the whole input through a 256-bit CBC cipher with PKCS#7 padding.
Bytes RunCipher(bool encrypt, ByteView input, ByteView key, ByteView iv) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes, so one spare block is enough: 20 bytes encrypt to 32,
    // and 16 bytes also to 32.
    Bytes output(input.size() + CryptoEngine::kBlockSize);
    int written = 0;
    int last = 0;
    // The order counts: a null context stops the chain, and the final call writes directly behind
    // what the update wrote. When decrypting, that final call also checks the padding.
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw std::runtime_error(encrypt ? "The message could not be encrypted" : "The message could not be decrypted");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

Bytes CryptoEngine::AesEncrypt(ByteView data, ByteView key) {
    CheckCipherArguments(data, key);
    // The IV starts the message, where AesDecrypt looks for it. A new one for each call keeps
    // equal texts under one key from giving equal messages.
    Bytes message = Crypto::RandomBytes(kBlockSize);
    const Bytes cipherText = RunCipher(true, data, key, message);
    message.insert(message.end(), cipherText.begin(), cipherText.end());
    return message;
}

Bytes CryptoEngine::AesDecrypt(ByteView data, ByteView key) {
    CheckCipherArguments(data, key);
    // Must precede the split below, which needs a full IV of 16 bytes; 17 bytes pass here, but the
    // cipher then refuses the single byte as an incomplete block.
    if (data.size() <= kBlockSize) throw std::invalid_argument("The message holds no cipher text");
    return RunCipher(false, data.subspan(kBlockSize), key, data.first(kBlockSize));
}

std::string CryptoEngine::AesEncrypt(std::string_view text, ByteView key) {
    return ToBase64(AesEncrypt(AsBytes(text), key));
}

std::string CryptoEngine::AesDecrypt(std::string_view base64, ByteView key) {
    const std::optional<Bytes> message = FromBase64(base64);
    // Blank text decodes to zero bytes, not to nothing, so it passes here and the byte overload
    // refuses it as empty data.
    if (!message) throw std::invalid_argument("The message is not Base64");
    return std::string(AsText(AesDecrypt(*message, key)));
}

std::optional<std::string> CryptoEngine::AesEncrypt(std::string_view text, std::string_view keyText) {
    try {
        // The characters of `keyText` are the key itself, with no derivation, so 31 or 33 of them
        // end in nullopt.
        return AesEncrypt(text, AsBytes(keyText));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> CryptoEngine::AesDecrypt(std::string_view base64, std::string_view keyText) {
    try {
        return AesDecrypt(base64, AsBytes(keyText));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tarnwick
