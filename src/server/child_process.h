#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace tarnwick {

/// A program that runs no longer than this object, nor than the thread that started it.
class ChildProcess {
public:
    /// `command` starts with the program's path. `variables` are set on top of our own environment.
    ChildProcess(std::vector<std::string> command, const std::map<std::string, std::string>& variables);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Asks it to end, and kills it if it has not after a moment.
    ~ChildProcess();

    bool HasEnded();

private:
    pid_t pid = -1;
    bool ended = false;
};

}  // namespace tarnwick
