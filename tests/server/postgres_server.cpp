/*
 * Builds a throwaway PostgreSQL cluster for the tests and makes databases in it. The constructor
 * finds the installed programs, prepares a folder named after this process, runs initdb to its
 * end, then starts the server and waits until it answers. Both programs go through the same fork
 * and exec, so they run as the same user and append to the same log. Clients reach the server
 * through the socket in that folder, which is why each address names the folder as its host.
 */
#include "postgres_server.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <vector>

#include <libpq-fe.h>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// The newest server's programs of those installed.
fs::path FindPrograms() {
    std::vector<fs::path> found;
    std::error_code error;
    // With the error code, a missing directory yields no entries instead of throwing, so the check
    // below reports it.
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", error)) {
        if (fs::exists(version.path() / "bin" / "initdb")) found.push_back(version.path() / "bin");
    }
    if (found.empty()) throw std::runtime_error("no PostgreSQL server is installed (Debian's postgresql)");
    // Versions compare as numbers: for ".../17/bin" the parent's name gives 17, which as text
    // would sort before "9".
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoi(a.parent_path().filename()) < std::stoi(b.parent_path().filename());
    });
    return found.back();
}

/// The server refuses to run as root, and so do the tests' clusters.
const passwd* ServerUser() {
    // Null means that no change of user is needed.
    if (geteuid() != 0) return nullptr;
    const passwd* user = getpwnam("postgres");
    if (!user) throw std::runtime_error("running as root, the tests need the system's postgres account");
    return user;
}

}  // namespace

PostgresServer::PostgresServer() : bin(FindPrograms()) {
    folder = fs::temp_directory_path() / ("tarnwick-postgres-" + std::to_string(getpid()));
    // A process that had the same number may have left its folder, and initdb refuses a data
    // directory that is not empty.
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (const passwd* user = ServerUser()) {
        if (chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand over the folder");
    }
    // Syncs are the server's as a service's would be; only the cluster's own making skips them.
    Run("initdb",
        {"-D", (folder / "data").string(), "-U", "postgres", "--auth=trust", "--no-sync", "-E", "UTF8", "--locale=C"});
    server = Start("postgres", {"-D", (folder / "data").string(), "-k", folder.string(), "-c",
                                "listen_addresses=", "-c", "max_connections=200"});
    const std::string admin = "postgresql:///postgres?host=" + folder.string() + "&user=postgres";
    // 3000 pauses of 10 ms allow about 30 seconds, plus the time of the pings. The waitpid does
    // not block: it returns 0 while the server runs and its pid once it has exited, so a failed
    // start is reported without the full wait.
    for (int tries = 0; PQping(admin.c_str()) != PQPING_OK; ++tries) {
        int status = 0;
        if (tries == 3000 || waitpid(server, &status, WNOHANG) == server) {
            throw std::runtime_error("the tests' database server did not start; see " +
                                     (folder / "server.log").string());
        }
        usleep(10'000);
    }
}

PostgresServer::~PostgresServer() {
    // A fast shutdown: the server ends its sessions and writes what it holds before it goes.
    kill(server, SIGINT);
    // The server uses the folder until it ends, so the removal waits for it.
    int status = 0;
    waitpid(server, &status, 0);
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(folder, error);
}

PostgresServer& PostgresServer::Shared() {
    static PostgresServer server;
    return server;
}

std::string PostgresServer::NewDatabase() {
    const std::string name = "store" + std::to_string(++databases);
    const std::string admin = "postgresql:///postgres?host=" + folder.string() + "&user=postgres";
    // A failed connection is still an object that PQfinish must free, and the pointer does so on
    // the throwing paths too.
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(admin.c_str()), &PQfinish);
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        throw std::runtime_error(std::string("the tests' database server is not answering: ") +
                                 PQerrorMessage(connection.get()));
    }
    const std::unique_ptr<PGresult, decltype(&PQclear)> made(
        PQexec(connection.get(), ("CREATE DATABASE " + name).c_str()), &PQclear);
    if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
        throw std::runtime_error(std::string("cannot make a database: ") + PQresultErrorMessage(made.get()));
    }
    return "postgresql:///" + name + "?host=" + folder.string() + "&user=postgres";
}

// Returns at once with the child's pid, which the caller must wait for. Trouble in the child
// before the program runs shows only as exit status 125, 126 or 127.
pid_t PostgresServer::Start(const std::string& program, const std::vector<std::string>& arguments) const {
    const passwd* user = ServerUser();
    const std::string path = (bin / program).string();
    const std::string log = (folder / "server.log").string();
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // Opened before the change of user, so the log needs no rights of the server's user. The
        // copies made by dup2 stay open across the exec, while this descriptor closes.
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        // The group goes first: once the user is no longer root, the process may not change it.
        if (user && (setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(126);
        // A test program that dies takes its server along (a change of user clears the setting, so it comes after).
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
        // A parent that died before the prctl call sends no signal any more; the changed parent
        // pid reveals it.
        if (getppid() != parent) _exit(125);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // Returns only on failure; _exit then ends the child without running the exit handlers it
        // inherited from the test program.
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    if (child < 0) throw std::runtime_error("cannot start " + program);
    return child;
}

void PostgresServer::Run(const std::string& program, const std::vector<std::string>& arguments) const {
    int status = 0;
    const pid_t child = Start(program, arguments);
    // A child killed by a signal counts as failed, as does any nonzero status.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " failed; see " + (folder / "server.log").string());
    }
}

}  // namespace tarnwick
