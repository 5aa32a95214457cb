/*
 * Decodes and encodes UTF-8 one character at a time. Decode, Length and Substring all read through
 * Next, so they agree on where characters begin, even in malformed text. Append is the writing
 * side, and both refuse surrogates and values above U+10FFFF.
 */
#include "engine/text/utf8.h"

#include <array>

namespace tarnwick::Utf8 {
namespace {

/// By the number of continuation bytes: the first character that needs so many.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

// Turns a count of characters into a byte offset. It stops at the end of the text, so a count that
// is too large, npos included, does no harm.
std::size_t Skip(std::string_view text, std::size_t position, std::size_t count) {
    for (; count > 0 && position < text.size(); --count) Next(text, position);
    return position;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    // Each failure below leaves the position just behind the lead byte, so the bytes after it are
    // read afresh: 0xE4 and then "A" gives U+FFFD and "A".
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (following > text.size() - position) return kReplacement;
    // The mask keeps 5, 4 or 3 bits of the lead byte. 0xE4 0xB8 0xAD gives 4, then 0x138, then
    // 0x4E2D.
    char32_t character = lead & (0x3FU >> following);
    for (const char byte : text.substr(position, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses forms longer than needed: 0xC0 0xAF comes to 0x2F, below the 0x80 where two bytes
    // begin.
    if (character < kSmallest[following] || !IsCharacter(character)) return kReplacement;
    position += following;
    return character;
}

void Append(std::string& text, char32_t character) {
    constexpr std::array<char32_t, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
    if (!IsCharacter(character)) character = kReplacement;
    // The replacement above keeps the value within three continuation bytes. The search ends at 0
    // at the latest, as no character is below kSmallest[0].
    std::size_t following = 3;
    while (character < kSmallest[following]) --following;
    text += static_cast<char>(kLeadBits[following] | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += Next(text, position);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t Length(std::string_view text) { return Decode(text).size(); }

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t start = Skip(text, 0, first);
    return std::string(text.substr(start, Skip(text, start, count) - start));
}

}  // namespace tarnwick::Utf8
