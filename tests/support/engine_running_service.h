#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

/// An account of the form that the game makes (12 and 64 hexadecimal digits), the only one that the service takes.
struct ServiceAccount {
    std::string id;
    std::string token;
};

/// The account that a test calls `name`: the same in every test, and apart from every other name's.
ServiceAccount AccountNamed(std::string_view name);

/// The real service on a loopback port of its own, with a data folder of its own. It is the program beside the test's.
class RunningService {
public:
    explicit RunningService(const std::filesystem::path& folder);
    ~RunningService() { Stop(); }

    void Stop();

    /// Signs the account in at the back end under `name`, as the game does at start-up (the service knows no
    /// account before its first sign-in), and answers the session. A refusal throws, which fails the test.
    std::string SignIn(const std::string& userId, const std::string& token, const std::string& name) const;

    std::string address;
    std::filesystem::path settings;

private:
    std::string ReadLine();

    pid_t pid = -1;
    FILE* output = nullptr;
};

}  // namespace tarnwick
