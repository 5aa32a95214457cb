/*
 * Filters messages by level, marks them with a prefix and passes them to the engine's log. The
 * four lowest levels share its info channel and are told apart by colour.
 */
#include "game/core/gf_log.h"

#include "engine/core/color.h"
#include "engine/core/log.h"

namespace tarnwick {
namespace {

std::string CoverByColor(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

}  // namespace

void GFLog::Write(LogLevel level, std::string_view msg) {
    // The comparison relies on the declared order of LogLevel: a minimum of Info drops the three
    // debug levels, and a minimum of Error drops warnings too.
    if (level < MinLogLevel && level != LogLevel::Error) return;

    const std::string line = fmt::format("[GFLog]: {}", msg);
    switch (level) {
        case LogLevel::Debug: return Log::Info(CoverByColor(line, colors::kGrey));
        case LogLevel::Debug2: return Log::Info(CoverByColor(line, colors::kWhite));
        case LogLevel::Debug3: return Log::Info(CoverByColor(line, colors::kBlue));
        case LogLevel::Info: return Log::Info(CoverByColor(line, colors::kGreen));
        case LogLevel::Warning: return Log::Warning(line);
        case LogLevel::Error: return Log::Error(line);
    }
}

}  // namespace tarnwick
