/*
 * Runs a real chat server as a child process and talks to it over loopback sockets. ChatServer
 * picks a port, writes the configuration, forks and returns once a connection succeeds, so a
 * ChatViewer made afterwards finds it listening. A viewer signs in while it is constructed, and
 * its later reads all go through WaitFor, which keeps unread text in a buffer between calls.
 */
#include "support/engine_chat_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace tarnwick {
namespace {

int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still 0, which asks the system to choose a free one; getsockname
    // then reads back which it was.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Returns a connected socket that the caller must close, or -1 when nothing accepts the
// connection.
int Connect(int port) {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return connection;
    close(connection);
    return -1;
}

}  // namespace

ChatServer::ChatServer(const std::filesystem::path& folder, std::string password) : port(FreePort()) {
    std::filesystem::create_directories(folder);
    const auto config = folder / "chat.conf";
    const auto motd = folder / "motd";
    std::ofstream(motd) << "Welcome\n";
    std::ofstream file(config);
    file << "[Global]\nName = chat.test\nInfo = loopback chat\nListen = 127.0.0.1\nPorts = " << port
         << "\nPidFile = " << (folder / "chat.pid").string() << "\nMotdFile = " << motd.string() << "\n";
    // Has to stay ahead of the [Limits] line, because the password belongs to the [Global]
    // section.
    if (!password.empty()) file << "Password = " << password << "\n";
    file << "[Limits]\nMaxConnectionsIP = 0\n[Options]\nPAM = no\nIdent = no\nDNS = no\nPredefChannelsOnly = no\n";
    // Flushes the text to disk before the fork, so that the server reads a complete file.
    file.close();
    pid = fork();
    if (pid == 0) {
        const std::string log = (folder / "chat.log").string();
        if (FILE* out = std::fopen(log.c_str(), "w")) {
            dup2(fileno(out), STDOUT_FILENO);
            dup2(fileno(out), STDERR_FILENO);
        }
        // The server is a system program, which a user's search path may leave out.
        execlp("ngircd", "ngircd", "--nodaemon", "--config", config.c_str(), nullptr);
        // Reached only if the first exec failed, as a successful one never returns.
        execl("/usr/sbin/ngircd", "ngircd", "--nodaemon", "--config", config.c_str(), nullptr);
        // Leaves without running the exit handlers or flushing the buffers that the child copied
        // from the test program.
        _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        if (const int probe = Connect(port); probe >= 0) {
            close(probe);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The destructor does not run for an object whose constructor throws, so the child is ended
    // here.
    Stop();
    throw std::runtime_error("the chat server did not start");
}

void ChatServer::Stop() {
    // Makes a second call harmless, such as the destructor's after an explicit Stop. It also keeps
    // kill from getting 0 or -1, which would signal a whole group of processes.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Waits until the server is gone and reaps it, so no zombie is left.
    waitpid(pid, nullptr, 0);
    pid = -1;
}

ChatViewer::ChatViewer(int port, std::string name, std::string password)
    : socket(Connect(port)), nick(std::move(name)) {
    if (socket < 0) throw std::runtime_error("no connection to the chat");
    // The protocol wants the password before NICK and USER.
    if (!password.empty()) Send("PASS " + password);
    Send("NICK " + nick);
    Send("USER " + nick + " 0 * :" + nick);
    if (WaitFor(" 001 ").empty()) throw std::runtime_error("the chat did not welcome " + nick);
}

ChatViewer::~ChatViewer() {
    if (socket >= 0) close(socket);
}

void ChatViewer::Send(std::string_view line) {
    const std::string text = std::string(line) + "\r\n";
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would kill the test
    // program with SIGPIPE instead of returning an error.
    if (::send(socket, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("the chat took no line");
    }
}

void ChatViewer::Join(const std::string& channel) {
    Send("JOIN #" + channel);
    WaitFor(" JOIN ");
}

// Lines that come before the match are dropped, while those after it stay buffered for the next
// call. An answer keeps its trailing carriage return. A closed connection gives an empty text too,
// without waiting for the limit.
std::string ChatViewer::WaitFor(std::string_view text, float seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    for (;;) {
        for (std::size_t newline; (newline = buffer.find('\n')) != std::string::npos;) {
            std::string line = buffer.substr(0, newline);
            buffer.erase(0, newline + 1);
            // Answers a keep-alive with the same token: "PING :abc" is sent back as "PONG :abc".
            // This happens only while a test is waiting here.
            if (line.starts_with("PING")) Send("PONG" + line.substr(4));
            if (line.find(text) != std::string::npos) return line;
        }
        // Worked out afresh each round, so a steady trickle of other lines cannot stretch the
        // limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return {};
        char chunk[4096];
        const ssize_t read = recv(socket, chunk, sizeof chunk, 0);
        if (read <= 0) return {};
        // A chunk may end in the middle of a line; the rest is joined to it on a later round.
        buffer.append(chunk, static_cast<std::size_t>(read));
    }
}

}  // namespace tarnwick
