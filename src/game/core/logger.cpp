/*
 * Builds one log line from the inside out, tag first, then local time, then colour, and hands it
 * to the engine's log at info level.
 */
#include "game/core/logger.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace tarnwick {
namespace {

int TerminalCode(ConsoleColor color) {
    switch (color) {
        case ConsoleColor::Green: return 92;
        case ConsoleColor::Cyan: return 96;
        case ConsoleColor::Red: return 91;
        case ConsoleColor::Yellow: return 93;
        // White shares the fallback below, 97, with values outside the enum.
        case ConsoleColor::White: break;
    }
    return 97;
}

}  // namespace

void Logger::Log(std::string_view log, std::string_view tag, ConsoleColor consoleColor) {
    if (!isLogsEnabled || log.empty()) return;

    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(Time::Date()));
    std::string line = tag.empty() ? std::string(log) : fmt::format("[{}] {}", tag, log);
    line = fmt::format("[{:%Y-%m-%d %H:%M:%S}] {}", now, line);
    // The closing escape resets the colour, so later terminal output is not tinted; output
    // redirected to a file gets no escapes.
    if (isatty(STDERR_FILENO)) line = fmt::format("\x1b[{}m{}\x1b[0m", TerminalCode(consoleColor), line);
    tarnwick::Log::Info(line);
}

}  // namespace tarnwick
