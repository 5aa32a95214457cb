/*
 * Copies log lines to a file for as long as the component is enabled. OnEnable opens the file and
 * installs a LogTap, whose callback formats each line with LineFor and writes it, and OnDisable
 * removes the tap again.
 */
#include "game/debug/debugger.h"

#include <fmt/chrono.h>

#include "engine/core/log_tap.h"
#include "engine/core/paths.h"
#include "engine/core/stack_trace.h"
#include "engine/core/time.h"

namespace tarnwick {
namespace {

std::string_view KindOf(Log::Level level) {
    switch (level) {
        case Log::Level::Error: return "Error";
        case Log::Level::Warning: return "Warning";
        case Log::Level::Info: break;
    }
    return "Log";
}

std::tm LocalTime(Debugger::Clock::time_point when) { return fmt::localtime(Debugger::Clock::to_time_t(when)); }

/// The trace from the call that logged on: the frames of the tap and of the log itself tell nothing.
std::string CallsAboveTheLog() {
    std::string trace = StackTrace();
    // Searches from the end for the last frame of the log: from the frames LogTap,
    // tarnwick::Log::Error and Foo, only Foo remains. Without a match the whole trace is kept.
    const auto logging = trace.rfind("tarnwick::Log::");
    const auto end = logging == std::string::npos ? std::string::npos : trace.find('\n', logging);
    return end == std::string::npos ? trace : trace.substr(end + 1);
}

}  // namespace

Debugger::Debugger() = default;

// Defined here, where LogTap is a complete type, as the unique_ptr needs for its deletion.
Debugger::~Debugger() = default;

std::string Debugger::FileNameFor(Clock::time_point when) {
    // The time is written with dots because Windows allows no colons in file names.
    return fmt::format("Log {:%Y-%m-%d %H.%M.%S}.txt", LocalTime(when));
}

std::string Debugger::LineFor(Log::Level level, std::string_view text, Clock::time_point when,
                              std::string_view stackTrace) {
    std::string line = fmt::format("[{:%Y-%m-%d %H:%M:%S}]  {}: {}\r\n", LocalTime(when), KindOf(level), text);
    if (level != Log::Level::Error || stackTrace.empty()) return line;
    line += "\t Stack trace: \r\n\t";
    // Each newline becomes CR, LF and a tab, so "a\nb" gives "a", then an indented "b".
    for (const char c : stackTrace) line += c == '\n' ? std::string_view("\r\n\t") : std::string_view(&c, 1);
    return line + "\r\n";
}

void Debugger::OnEnable() {
    std::error_code error;
    std::filesystem::create_directories(Paths::Data(), error);
    const std::filesystem::path where = Paths::Data() / FileNameFor(Time::Date());
    auto opened = std::make_shared<std::ofstream>(where, std::ios::binary | std::ios::app);
    if (!*opened) {
        Log::Error("Cannot write the log file {}", where.string());
        return;
    }
    path = where.string();
    file = opened;
    // The tap runs on whichever thread logs, one line at a time; it must not log itself.
    tap = std::make_unique<LogTap>([opened](Log::Level level, std::string_view text) {
        *opened << LineFor(level, text, Clock::now(), level == Log::Level::Error ? CallsAboveTheLog() : "");
        // Flushed after every line, so that the last ones survive a crash.
        opened->flush();
    });
}

void Debugger::OnDisable() {
    // The tap goes first, since its callback shares ownership of the stream and would keep it
    // open.
    tap.reset();
    file.reset();
    path.clear();
}

}  // namespace tarnwick
