#pragma once

#include <string>
#include <string_view>

#include "engine/text/strings.h"

namespace tarnwick::Util_String {

/// Trims the text and turns every inner run of white space into one space.
inline std::string CompactWhitespaces(std::string_view text) { return Join(SplitWords(text), " "); }

}  // namespace tarnwick::Util_String
