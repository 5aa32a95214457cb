#pragma once

#include <string>

namespace tarnwick {

/// The calls that led to the caller, innermost first, one a line, without the frames of this function and of the
/// `skip` callers nearest to it. A name shows only for functions that the program exports (its programs link with
/// their symbols exported); any other frame shows its module and offset, which a symbolizer can read.
std::string StackTrace(int skip = 0);

}  // namespace tarnwick
