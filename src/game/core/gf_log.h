#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace tarnwick {

enum class LogLevel { Debug = 1, Debug2, Debug3, Info, Warning, Error };

/// The levelled log of the start-up and room layer. A lone argument is written as it stands; more are formatted by fmt.
class GFLog {
public:
    /// Errors are written whatever this says.
    static inline LogLevel MinLogLevel = LogLevel::Debug;

    static void Debug(std::string_view msg, const auto&... args) { Write(LogLevel::Debug, Format(msg, args...)); }
    static void Debug2(std::string_view msg, const auto&... args) { Write(LogLevel::Debug2, Format(msg, args...)); }
    static void Debug3(std::string_view msg, const auto&... args) { Write(LogLevel::Debug3, Format(msg, args...)); }
    static void Info(std::string_view msg, const auto&... args) { Write(LogLevel::Info, Format(msg, args...)); }
    static void Warning(std::string_view msg, const auto&... args) { Write(LogLevel::Warning, Format(msg, args...)); }
    static void Error(std::string_view msg, const auto&... args) { Write(LogLevel::Error, Format(msg, args...)); }

private:
    static std::string Format(std::string_view msg, const auto&... args) {
        return sizeof...(args) == 0 ? std::string(msg) : fmt::vformat(msg, fmt::make_format_args(args...));
    }
    static void Write(LogLevel level, std::string_view msg);
};

}  // namespace tarnwick
