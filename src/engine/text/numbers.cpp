/*
 * Turns numbers and flags into text and back. The number readers share Parse, which trims the text
 * and demands that std::from_chars use up all that is left, so "12px" gives nothing rather than
 * 12.
 */
#include "engine/text/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/text/strings.h"

namespace tarnwick {
namespace {

std::string SignificantDigits(double value, int digits) {
    // Handled by hand, since fmt's G would write "NAN" and "INF".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // never "-0"
    return fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars takes a minus sign but no plus, so one plus is removed. "+-5" keeps its plus and
    // fails, where it would otherwise read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Both tests are needed: "12px" gives no error but stops at the p, while 99999999999 as an int
    // is read to its end and reports the range error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

// Seven digits hide the widening to double: 0.8f becomes 0.800000011920929 and still prints as
// "0.8".
std::string FloatToText(float value) { return SignificantDigits(value, 7); }
std::string DoubleToText(double value) { return SignificantDigits(value, 15); }
std::string FixedToText(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }
std::string BoolToText(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUInt64(std::string_view text) { return Parse<std::uint64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace tarnwick
