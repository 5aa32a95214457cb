/*
 * Copies the log to a text file while the component is enabled. OnEnable opens a file named after
 * the current time and installs a tap that formats each line with LineFor and writes it; OnDisable
 * undoes this.
 */
#include "game/frame/debugger.h"

#include <fmt/chrono.h>

#include "engine/core/log_tap.h"
#include "engine/core/paths.h"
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

}  // namespace

Debugger::Debugger() = default;

Debugger::~Debugger() = default;

std::string Debugger::FileNameFor(Clock::time_point when) {
    // Dots separate the time because Windows does not allow colons in file names.
    return fmt::format("Log {:%Y-%m-%d %H.%M.%S}.txt", LocalTime(when));
}

std::string Debugger::LineFor(Log::Level level, std::string_view text, Clock::time_point when) {
    return fmt::format("[{:%Y-%m-%d %H:%M:%S}]  {}: {}\r\n", LocalTime(when), KindOf(level), text);
}

void Debugger::OnEnable() {
    std::error_code error;
    // A failure here is not reported by itself; it shows when the file cannot be opened below.
    std::filesystem::create_directories(Paths::Data(), error);
    const std::filesystem::path where = Paths::Data() / FileNameFor(Time::Date());
    // Binary mode keeps LineFor's \r\n as written, where text mode on Windows would add another
    // \r.
    auto opened = std::make_shared<std::ofstream>(where, std::ios::binary | std::ios::app);
    if (!*opened) {
        Log::Error("Cannot write the log file {}", where.string());
        return;
    }
    path = where.string();
    file = opened;
    // The tap runs on whichever thread logs, one line at a time; it must not log itself.
    tap = std::make_unique<LogTap>([opened](Log::Level level, std::string_view text) {
        *opened << LineFor(level, text, Clock::now());
        // Flushing after each line hands it to the system at once, so it is not lost in the
        // stream's buffer if the game crashes.
        opened->flush();
    });
}

void Debugger::OnDisable() {
    // The tap goes first, since it writes to the stream and holds a share in it.
    tap.reset();
    file.reset();
    path.clear();
}

}  // namespace tarnwick
