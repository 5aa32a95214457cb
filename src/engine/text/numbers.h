#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers and flags as files and peers carry them: none of this looks at the locale.
namespace tarnwick {

/// Seven significant digits, as "%.7G" gives them: "0.8", "1E+07". Also "NaN", "Infinity" and "-Infinity".
std::string FloatToText(float value);

/// The same with fifteen digits.
std::string DoubleToText(double value);

/// Exactly `decimals` digits after the point.
std::string FixedToText(double value, int decimals);

/// "True" or "False".
std::string BoolToText(bool value);

// These allow white space around the value and a leading sign. Anything else, or a value out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace tarnwick
