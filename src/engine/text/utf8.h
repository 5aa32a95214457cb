#pragma once

#include <string>
#include <string_view>

/// Every text in the game is UTF-8. Each malformed byte reads as one U+FFFD, so a peer's text is safe to pass.
namespace tarnwick::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at byte `position`, which must lie inside the text, and moves past it.
char32_t Next(std::string_view text, std::size_t& position);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// These count characters, not bytes.
std::size_t Length(std::string_view text);
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
inline std::string Truncate(std::string_view text, std::size_t maxLength) { return Substring(text, 0, maxLength); }

/// The text with its malformed bytes replaced.
inline std::string Repair(std::string_view text) { return Encode(Decode(text)); }

}  // namespace tarnwick::Utf8
