#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tarnwick {

/// Lines for standard error, from any thread. A lone argument is written as it stands; more are formatted by fmt.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Write(Level level, std::string_view text);

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::string_view format, const First& first, const Rest&... rest) {
        Format(Level::Info, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::string_view format, const First& first, const Rest&... rest) {
        Format(Level::Warning, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::string_view format, const First& first, const Rest&... rest) {
        Format(Level::Error, format, fmt::make_format_args(first, rest...));
    }

    /// Writes the error line of an exception that was caught only so that the game can go on, and counts it.
    static void Caught(std::string_view text);
    static int CaughtCount();
    static std::string LastCaught();

    /// Starts every line on standard error with the time (UTC, to the millisecond) and the level, as a service's log
    /// wants; the game's lines are bare.
    static void StampLines(bool stamp);
    /// Marks every stamped line with this name, in brackets after the level, so that the lines of several programs
    /// that share one log are told apart; an empty one ends that.
    static void NameLines(std::string name);

    /// Hands every line to `sink` as well; an empty one ends that. A sink must not log.
    static void SetSink(Sink sink);

    /// A line as standard error shows it: the interface's colour tags (`<color=#RRGGBB[AA]>`…`</color>`) become a
    /// terminal's colours with `colours`, and go without it, as in a file or a pipe. Sinks get the line as written.
    static std::string ForConsole(std::string_view text, bool colours);

private:
    static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

/// The name of a class without its namespace.
std::string TypeName(const std::type_info& type);

/// Runs `callback`. An exception ends it, is logged as having happened in `where`, and goes no further.
void Guarded(std::string_view where, auto&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Caught("Exception in " + std::string(where) + ": " + error.what());
    }
}

}  // namespace tarnwick
