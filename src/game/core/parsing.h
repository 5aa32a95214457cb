#pragma once

#include <stdexcept>
#include <string_view>

/// Decimal numbers in files and replies. Their text never depends on the locale; commas before the point are taken as
/// group separators, and a value that is not finite counts as malformed.
namespace tarnwick::Parsing {

class FormatError : public std::runtime_error {
public:
    /// `expected` completes "... is not", as in "a number".
    FormatError(std::string_view text, std::string_view expected);
};

/// These throw FormatError at malformed text.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Malformed text gives false and a value of 0.
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);

}  // namespace tarnwick::Parsing
