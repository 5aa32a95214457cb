/*
 * Starts the service program as a child process and speaks to it as a client would. The
 * constructor forks, puts the child's standard output on a pipe and reads two lines from it, whose
 * last words are the address and the path of a settings file. SignIn opens that file to find the
 * back end and posts the account there. Stop ends the child, and the destructor calls it too.
 */
#include "support/engine_running_service.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/net/http.h"
#include "engine/storage/crypto.h"
#include "engine/storage/file.h"

namespace tarnwick {
namespace {

std::string LastWord(std::string line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    // With no space in the line, rfind gives npos and npos + 1 wraps to 0, so a single word comes
    // back whole; "port 4100" gives "4100".
    return line.substr(line.rfind(' ') + 1);
}

}  // namespace

ServiceAccount AccountNamed(std::string_view name) {
    return {.id = Crypto::Sha256Hex("id " + std::string(name)).substr(0, 12),
            .token = Crypto::Sha256Hex("token " + std::string(name))};
}

RunningService::RunningService(const std::filesystem::path& folder) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick-services");
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    const pid_t test = getpid();
    pid = fork();
    if (pid == 0) {
        // However the test ends, an abort included, the service ends with it rather than holding on to the
        // output that the test's runner waits to see closed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the test died before prctl took hold, no signal would ever come, but the parent id
        // has changed by then.
        if (getppid() != test) _exit(127);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        // Tests make their accounts from one address, many more than a stranger may.
        execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data-dir", folder.c_str(),
              "--new-accounts-per-address", "100000", "--new-accounts", "100000", nullptr);
        // Reached only when the program could not be started. _exit skips the exit handlers and
        // buffered output that the child copied from the test.
        _exit(127);
    }
    // While the test held a write end itself, a service that died early would leave ReadLine
    // waiting instead of throwing.
    close(out[1]);
    output = fdopen(out[0], "r");
    address = LastWord(ReadLine());
    settings = LastWord(ReadLine());
}

void RunningService::Stop() {
    // Makes a second call harmless, such as the destructor's after a test has stopped the service
    // itself.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    fclose(output);
    pid = -1;
}

std::string RunningService::SignIn(const std::string& userId, const std::string& token, const std::string& name) const {
    const auto backend = nlohmann::json::parse(File::ReadText(settings)).at("backend");
    const nlohmann::json body = {{"deviceId", userId}, {"token", token}, {"displayName", name}};
    const HttpResponse answer =
        Http::SendAndWait({.method = "POST",
                           .url = backend.at("address").get<std::string>() + "/auth/device",
                           .headers = {{"Authorization", "Basic " + backend.at("auth").get<std::string>()},
                                       {"Content-Type", "application/json"}},
                           .body = body.dump()});
    // With exceptions off, a body that is not JSON parses to a discarded value that contains
    // nothing, so it ends in the throw below, which shows the status and text.
    const auto session = nlohmann::json::parse(answer.body, nullptr, false);
    if (answer.status != 200 || !session.contains("data") || !session["data"].contains("authToken")) {
        throw std::runtime_error(fmt::format("the sign-in was refused ({}): {}", answer.status, answer.body));
    }
    return session["data"]["authToken"].get<std::string>();
}

std::string RunningService::ReadLine() {
    char line[1024] = {};
    if (!fgets(line, sizeof line, output)) throw std::runtime_error("the service said nothing");
    return line;
}

}  // namespace tarnwick
