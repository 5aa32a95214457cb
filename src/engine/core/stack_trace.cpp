/*
 * Walks the current call stack and renders it as text, one frame a line, demangling C++ names
 * where the symbol line holds one.
 */
#include "engine/core/stack_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tarnwick {
namespace {

constexpr int kDeepestFrames = 64;

/// "module(mangled+0x1f) [0x…]" with the name demangled; lines of any other form as they stand.
std::string Readable(std::string_view line) {
    const auto open = line.find('(');
    const auto plus = line.find('+', open);
    // "game(+0x1f)" has nothing between the bracket and the plus, so there is no name to demangle.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return std::string(line);
    const std::string mangled(line.substr(open + 1, plus - open - 1));
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // A plain C name such as main does not demangle, and its line stays whole.
    if (status != 0 || !name) return std::string(line);
    return std::string(line.substr(0, open + 1)) + name.get() + std::string(line.substr(plus));
}

}  // namespace

std::string StackTrace(int skip) {
    std::array<void*, kDeepestFrames> frames{};
    const int count = backtrace(frames.data(), kDeepestFrames);
    // The array and its strings are one malloc block, so a single free releases them all.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    if (!lines) return trace;
    // Frame 0 is StackTrace itself; a negative skip counts as 0.
    for (int i = 1 + std::max(0, skip); i < count; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += Readable(lines.get()[i]);
    }
    return trace;
}

}  // namespace tarnwick
