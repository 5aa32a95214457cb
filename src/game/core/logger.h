#pragma once

#include <string_view>

namespace tarnwick {

enum class ConsoleColor { Green = 10, Cyan = 11, Red = 12, Yellow = 14, White = 15 };

/// Time-stamped, tagged lines of the relay service client. They are coloured when the log goes to a terminal.
class Logger {
public:
    static constexpr ConsoleColor SUCCESS_COLOR = ConsoleColor::Green;
    static constexpr ConsoleColor FAILURE_COLOR = ConsoleColor::Red;

    static inline bool isLogsEnabled = true;

    static void Log(std::string_view log, std::string_view tag = {}, ConsoleColor consoleColor = ConsoleColor::White);
};

}  // namespace tarnwick
