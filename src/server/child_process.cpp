#include "server/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& variables) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!variables.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs between fork and exec, where other threads may hold any lock: system calls only.
[[noreturn]] void BecomeChild(pid_t parent, char** arguments, char** environment) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    closefrom(STDERR_FILENO + 1);
    if (getppid() == parent) execve(arguments[0], arguments, environment);
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::map<std::string, std::string>& variables) {
    std::vector<std::string> entries = EnvironmentWith(variables);
    std::vector<char*> arguments = NullTerminated(command);
    std::vector<char*> environment = NullTerminated(entries);
    const pid_t parent = getpid();
    pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    if (pid == 0) BecomeChild(parent, arguments.data(), environment.data());
}

ChildProcess::~ChildProcess() {
    if (HasEnded()) return;
    kill(pid, SIGTERM);
    for (auto waited = 0ms; waited < 2s; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
        if (HasEnded()) return;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool ChildProcess::HasEnded() {
    if (!ended) ended = waitpid(pid, nullptr, WNOHANG) != 0;
    return ended;
}

}  // namespace tarnwick
