#pragma once

#include <string>
#include <string_view>
#include <vector>

// Letter case and white space here are ASCII's; other bytes pass through untouched.
namespace tarnwick {

std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool ContainsText(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: "a,,b" has three, and an empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace tarnwick
