/*
 * Starts a program with fork and execve, passes its output on line by line, and ends it together
 * with the object. The argument and environment arrays are built before the fork, as the child may
 * not allocate. The destructor stops and reaps the process first and only then sets the flag that
 * lets the reader thread finish, so output still in the pipe is delivered.
 */
#include "server/child_process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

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
        // An inherited entry whose name is being set is dropped, so that no name appears twice
        // with two values.
        if (!variables.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into the strings themselves, so `texts` must stay alive and unchanged until
// execve has used them.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs between fork and exec, where other threads may hold any lock: system calls only.
[[noreturn]] void BecomeChild(pid_t parent, char** arguments, char** environment, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (output >= 0 && (dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0)) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    closefrom(STDERR_FILENO + 1);
    // Had the parent died before prctl took effect, no signal would come; a changed parent id
    // shows this.
    if (getppid() == parent) execve(arguments[0], arguments, environment);
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::map<std::string, std::string>& variables,
                           LineHandler onLine)
    : onLine(std::move(onLine)) {
    std::vector<std::string> entries = EnvironmentWith(variables);
    std::vector<char*> arguments = NullTerminated(command);
    std::vector<char*> environment = NullTerminated(entries);
    int output[2] = {-1, -1};
    if (this->onLine && pipe2(output, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    }
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) BecomeChild(parent, arguments.data(), environment.data(), output[1]);
    // While the parent held its own copy of the write end, read would never report the end of the
    // output.
    if (output[1] >= 0) close(output[1]);
    if (pid < 0) {
        if (output[0] >= 0) close(output[0]);
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    }
    if (output[0] >= 0) reader = std::thread([this, from = output[0]] { ReadLines(from); });
}

ChildProcess::~ChildProcess() {
    if (!HasEnded()) {
        kill(pid, SIGTERM);
        for (auto waited = 0ms; waited < 2s && !HasEnded(); waited += 10ms) std::this_thread::sleep_for(10ms);
        if (!HasEnded()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // A process that the program started may still hold the pipe open: what is there is read, and no more.
    draining = true;
    if (reader.joinable()) reader.join();
}

void ChildProcess::ReadLines(int output) {
    constexpr std::size_t kLongestLine = 4096;
    std::string line;
    char buffer[4096];
    while (true) {
        pollfd waiting{.fd = output, .events = POLLIN};
        // The wait is cut to 200 ms so that a quiet pipe cannot keep the thread from noticing
        // `draining`.
        const int ready = poll(&waiting, 1, draining ? 0 : 200);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || (ready == 0 && draining)) break;
        if (ready == 0) continue;
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (const char c : std::string_view(buffer, static_cast<std::size_t>(got))) {
            if (c != '\n') line += c;
            // A line of 5000 bytes is handed on as 4096 and then 904, which bounds the buffer.
            if (c == '\n' || line.size() >= kLongestLine) {
                onLine(line);
                line.clear();
            }
        }
    }
    if (!line.empty()) onLine(line);
    close(output);
}

bool ChildProcess::HasEnded() {
    // An error from waitpid counts as ended too. The result is kept because a reaped pid may be
    // reused by another process.
    if (!ended) ended = waitpid(pid, nullptr, WNOHANG) != 0;
    return ended;
}

}  // namespace tarnwick
