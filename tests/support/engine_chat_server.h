#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

/// A real chat server (the system's ngircd) on a loopback port of its own, configured by the test: an optional
/// server password, no look-ups, nothing written outside its folder.
class ChatServer {
public:
    explicit ChatServer(const std::filesystem::path& folder, std::string password = "");
    ~ChatServer() { Stop(); }
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    void Stop();

    int port = 0;

private:
    pid_t pid = -1;
};

/// A viewer of the chat, as a plain socket: it signs in, joins a channel and writes lines. Blocking, with a limit.
class ChatViewer {
public:
    ChatViewer(int port, std::string nick, std::string password = "");
    ~ChatViewer();
    ChatViewer(const ChatViewer&) = delete;
    ChatViewer& operator=(const ChatViewer&) = delete;

    void Send(std::string_view line);
    /// Reads until a line contains `text`; answers it, or an empty text after `seconds`.
    std::string WaitFor(std::string_view text, float seconds = 5);
    void Join(const std::string& channel);
    void Say(const std::string& channel, const std::string& words) { Send("PRIVMSG #" + channel + " :" + words); }

private:
    int socket = -1;
    std::string nick;
    std::string buffer;
};

}  // namespace tarnwick
