#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tarnwick {

/// The real service on a loopback port of its own, with a data folder of its own. It is the program beside the test's.
class RunningService {
public:
    explicit RunningService(const std::filesystem::path& folder);
    ~RunningService() { Stop(); }

    void Stop();

    std::string address;
    std::filesystem::path settings;

private:
    std::string ReadLine();

    pid_t pid = -1;
    FILE* output = nullptr;
};

}  // namespace tarnwick
