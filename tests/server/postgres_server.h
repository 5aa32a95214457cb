#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

/// A PostgreSQL server of the tests' own: a cluster made in a temporary folder and listening only on a socket there,
/// run as an ordinary user (the system's "postgres" account when the tests run as root). It stops, and its folder
/// goes, with the object.
class PostgresServer {
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    /// The one server of this test program, started when first asked for.
    static PostgresServer& Shared();

    /// The address of a new, empty database.
    std::string NewDatabase();

private:
    /// Starts one of the server's programs as the server's user, its output in the folder's log.
    pid_t Start(const std::string& program, const std::vector<std::string>& arguments) const;
    /// Runs one to its end.
    void Run(const std::string& program, const std::vector<std::string>& arguments) const;

    std::filesystem::path bin;
    std::filesystem::path folder;
    pid_t server = -1;
    int databases = 0;
};

}  // namespace tarnwick
