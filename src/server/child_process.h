#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tarnwick {

/// A program that runs no longer than this object, nor than the thread that started it.
class ChildProcess {
public:
    /// Each line that the program writes to its standard output or error, without the line break, on a thread of
    /// its own. A very long line comes in pieces.
    using LineHandler = std::function<void(std::string_view)>;

    /// `command` starts with the program's path. `variables` are set on top of our own environment. Without
    /// `onLine` the program writes to our own standard output and error.
    ChildProcess(std::vector<std::string> command, const std::map<std::string, std::string>& variables,
                 LineHandler onLine = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Asks it to end, and kills it if it has not after a moment.
    ~ChildProcess();

    bool HasEnded();

private:
    void ReadLines(int output);

    pid_t pid = -1;
    bool ended = false;
    LineHandler onLine;
    std::atomic<bool> draining = false;
    std::thread reader;
};

}  // namespace tarnwick
