/*
 * Turns bytes into Base64 or hexadecimal text, and Base64 back into bytes. OpenSSL converts the
 * Base64 digits, while the code around it sizes the buffers, removes white space and checks the
 * shape.
 */
#include "engine/storage/encoding.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/text/strings.h"

namespace tarnwick {

std::string ToBase64(ByteView bytes) {
    // Each started group of three bytes takes four digits, and EVP_EncodeBlock adds a NUL that
    // `length` leaves out: 4 bytes need 8 + 1.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<Bytes> FromBase64(std::string_view text) {
    const std::string digits = Join(SplitWords(text), "");
    if (digits.empty()) return Bytes{};

    // OpenSSL takes "=" anywhere and drops some trailing rubbish, so the shape is checked here.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Takes everything from the first character outside the alphabet; the next line then accepts
    // only "", "=" or "==".
    const std::string padding = digits.substr(std::min(digits.find_first_not_of(kAlphabet), digits.size()));
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields three, of which the last two go.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace tarnwick
