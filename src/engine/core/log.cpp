/*
 * Writes log lines to standard error and passes them on to one sink and to the taps. Write turns
 * colour tags into terminal codes for the screen, but hands on the text as it came. The functions
 * share one LogState, whose mutex guards everything except the atomic `stamped`.
 */
#include "engine/core/log.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log_tap.h"

namespace tarnwick {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    // These point into living LogTap objects, each of which removes its own entry when it is
    // destroyed.
    std::vector<const Log::Sink*> taps;
    std::atomic<bool> stamped = false;
    std::string name;  // under the mutex
    int caughtCount = 0;
    std::string lastCaught;
};

// Built at the first call, so that code running before main can log too.
LogState& State() {
    static LogState state;
    return state;
}

std::string_view Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}

std::string_view LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning";
        case Log::Level::Error: return "error";
        default: return "info";
    }
}

std::string Stamp(Log::Level level, std::string_view name) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The calendar time has whole seconds only, so the milliseconds come from the clock itself.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    // Padding to the length of "warning" lines up what follows.
    if (name.empty()) return fmt::format("{}.{:03}Z {:<7} ", date, millis, LevelName(level));
    return fmt::format("{}.{:03}Z {:<7} [{}] ", date, millis, LevelName(level), name);
}

bool IsHex(std::string_view digits) {
    return std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

/// The length of a colour tag at the start of `text`, and its colour; 0 when none starts there.
std::size_t ColourTag(std::string_view text, std::string& colour) {
    constexpr std::string_view kOpen = "<color=#";
    if (!text.starts_with(kOpen)) return 0;
    for (const std::size_t digits : {6u, 8u}) {
        const std::string_view hex = text.substr(kOpen.size(), digits);
        // The size is tested first because the last `substr` would throw if it began beyond the
        // end of the text. For "<color=#ff8000>" the length is 8 + 6 + 1 = 15. With eight digits,
        // the last two are checked but do not affect the colour.
        if (hex.size() == digits && IsHex(hex) && text.substr(kOpen.size() + digits, 1) == ">") {
            const auto channel = [&](int i) { return std::stoi(std::string(hex.substr(2 * i, 2)), nullptr, 16); };
            colour = fmt::format("\x1b[38;2;{};{};{}m", channel(0), channel(1), channel(2));
            return kOpen.size() + digits + 1;
        }
    }
    return 0;
}

bool StderrIsTerminal() {
    static const bool terminal = isatty(fileno(stderr)) != 0;
    return terminal;
}

}  // namespace

std::string Log::ForConsole(std::string_view text, bool colours) {
    constexpr std::string_view kClose = "</color>";
    constexpr std::string_view kReset = "\x1b[0m";
    std::string shown;
    std::vector<std::string> open;  // tags nest: a close goes back to the colour outside it
    while (!text.empty()) {
        std::string colour;
        if (const std::size_t length = ColourTag(text, colour)) {
            if (colours) shown += colour;
            open.push_back(std::move(colour));
            text.remove_prefix(length);
        } else if (text.starts_with(kClose) && !open.empty()) {
            open.pop_back();
            // A terminal does not remember the outer colour, so it is sent again.
            if (colours) shown += open.empty() ? std::string(kReset) : open.back();
            text.remove_prefix(kClose.size());
        } else {
            shown += text.front();
            text.remove_prefix(1);
        }
    }
    // Keeps a tag left open from colouring the lines after it.
    if (colours && !open.empty()) shown += kReset;
    return shown;
}

void Log::Write(Level level, std::string_view text) {
    const bool stamped = State().stamped;
    const std::string shown = ForConsole(text, StderrIsTerminal());
    const std::lock_guard lock(State().mutex);
    const std::string line =
        fmt::format("{}{}\n", stamped ? Stamp(level, State().name) : std::string(Prefix(level)), shown);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // The sink and the taps run with the mutex held. They must not log, set a sink, or create or
    // destroy a LogTap, since the mutex cannot be locked twice by one thread.
    if (State().sink) State().sink(level, text);
    for (const Sink* tap : State().taps) (*tap)(level, text);
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::Caught(std::string_view text) {
    // Comes before the lock, as writing the line takes the same mutex.
    Error(text);
    const std::lock_guard lock(State().mutex);
    ++State().caughtCount;
    State().lastCaught = text;
}

int Log::CaughtCount() {
    const std::lock_guard lock(State().mutex);
    return State().caughtCount;
}

std::string Log::LastCaught() {
    const std::lock_guard lock(State().mutex);
    return State().lastCaught;
}

void Log::StampLines(bool stamp) { State().stamped = stamp; }

void Log::NameLines(std::string name) {
    const std::lock_guard lock(State().mutex);
    State().name = std::move(name);
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

LogTap::LogTap(Log::Sink sink) : sink(std::move(sink)) {
    const std::lock_guard lock(State().mutex);
    // `this->` picks the member; the parameter of the same name has been moved from and is about
    // to vanish.
    State().taps.push_back(&this->sink);
}

LogTap::~LogTap() {
    // Waits for a Write in progress, so no thread is still calling this sink when it is destroyed.
    const std::lock_guard lock(State().mutex);
    std::erase(State().taps, &sink);
}

std::string TypeName(const std::type_info& type) {
    // The readable name is allocated with malloc, hence `free`. If there is none, the raw name is
    // used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"tarnwick::", "(anonymous namespace)::"}) {
        // Strips the scope inside template arguments too: "tarnwick::OrderedMap<int,
        // tarnwick::Color>" becomes "OrderedMap<int, Color>".
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace tarnwick
