#include "engine/core/log.h"

#include <cxxabi.h>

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
    std::vector<const Log::Sink*> taps;
    int caughtCount = 0;
    std::string lastCaught;
};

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

}  // namespace

void Log::Write(Level level, std::string_view text) {
    const std::string line = fmt::format("{}{}\n", Prefix(level), text);
    const std::lock_guard lock(State().mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (State().sink) State().sink(level, text);
    for (const Sink* tap : State().taps) (*tap)(level, text);
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::Caught(std::string_view text) {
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

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

LogTap::LogTap(Log::Sink sink) : sink(std::move(sink)) {
    const std::lock_guard lock(State().mutex);
    State().taps.push_back(&this->sink);
}

LogTap::~LogTap() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().taps, &sink);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view scope : {"tarnwick::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace tarnwick
