/*
 * Strips group commas, passes the text to the engine's parsers and rejects results that are not
 * finite. The throwing functions wrap the Try ones, so both accept the same text.
 */
#include "game/core/parsing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/text/numbers.h"

namespace tarnwick::Parsing {
namespace {

std::string WithoutGroupSeparators(std::string_view text) {
    // "1,234.5e3" becomes "1234.5e3"; a comma after the point or exponent stays in the text.
    // Without either, npos is cut to the full length.
    const auto wholeLength = std::min(text.find_first_of(".eE"), text.size());
    std::string plain(text.substr(0, wholeLength));
    std::erase(plain, ',');
    return plain.append(text.substr(wholeLength));
}

template <class T>
bool StoreIfFinite(std::optional<T> read, T& value) {
    // `read` is tested first, as an empty optional must not be dereferenced.
    const bool finite = read && std::isfinite(*read);
    value = finite ? *read : 0;
    return finite;
}

}  // namespace

FormatError::FormatError(std::string_view text, std::string_view expected)
    : std::runtime_error(fmt::format("\"{}\" is not {}", text, expected)) {}

bool TryParseFloat(std::string_view text, float& value) {
    // The qualifier matters: plain ParseFloat would name the throwing one of this namespace.
    return StoreIfFinite(tarnwick::ParseFloat(WithoutGroupSeparators(text)), value);
}

bool TryParseDouble(std::string_view text, double& value) {
    return StoreIfFinite(tarnwick::ParseDouble(WithoutGroupSeparators(text)), value);
}

float ParseFloat(std::string_view text) {
    float value = 0;
    if (!TryParseFloat(text, value)) throw FormatError(text, "a number");
    return value;
}

double ParseDouble(std::string_view text) {
    double value = 0;
    if (!TryParseDouble(text, value)) throw FormatError(text, "a number");
    return value;
}

}  // namespace tarnwick::Parsing
