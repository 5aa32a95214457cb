#pragma once

#include "engine/core/log.h"

namespace tarnwick {

/// Hears every log line while it exists, on the thread that writes the line. Its sink must not log.
class LogTap {
public:
    explicit LogTap(Log::Sink sink);
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;
    ~LogTap();

private:
    Log::Sink sink;
};

}  // namespace tarnwick
