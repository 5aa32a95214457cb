#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace tarnwick {

class LogTap;

/// In development builds, writes every log line to a file of its own in the data folder as well, named for the moment
/// that it was enabled, so that what happened can be read after the game has gone.
class Debugger : public Component {
public:
    using Clock = std::chrono::system_clock;

    Debugger();
    ~Debugger() override;

    /// "Log yyyy-MM-dd HH.mm.ss.txt", in local time.
    static std::string FileNameFor(Clock::time_point when);
    /// One line of the file, with its date, its time and its kind, ended for every editor. An error's entry goes on
    /// with the calls that led to it, each on a line of its own, indented.
    static std::string LineFor(Log::Level level, std::string_view text, Clock::time_point when,
                               std::string_view stackTrace = {});

    /// The file that it writes; empty while it writes none.
    const std::string& Path() const { return path; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string path;
    std::shared_ptr<std::ofstream> file;
    std::unique_ptr<LogTap> tap;
};

}  // namespace tarnwick
