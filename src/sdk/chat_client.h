#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Stream;

/// One line that a viewer wrote in a channel.
struct ChatMessage {
    std::string channel;  // without its "#"
    std::string sender;
    std::string text;
};

/// Our side of a streaming service's chat, which speaks a plain line protocol: it signs in with the user name and
/// password of the settings file ("chat.address" as host:port, "chat.tls", "chat.user", "chat.password"), joins and
/// leaves channels, and hands on what viewers write and every line the server sends. Joining a channel is confirmed by
/// a room-state line: where the server sends none, the echo of our own join stands for it. A lost connection is made
/// again, with the same channels, while any is wanted. Its chat panel is the first child of its object and shows the
/// last lines written. Polled once a frame, main thread only.
class ChatClient : public Component {
public:
    struct Settings {
        std::string host;
        int port = 0;
        bool tls = false;
        std::string user;
        std::string password;  // never logged

        static Settings FromSettingsFile();
    };

    static constexpr std::size_t kMaxLineBytes = 8192;
    static constexpr float kReconnectSeconds = 5;
    static constexpr std::size_t kPanelLines = 8;

    ChatClient();
    ~ChatClient() override;

    /// A name the protocol can carry: lower-case letters, digits and "_", 1 to 25 of them.
    static bool IsValidChannelName(std::string_view name);

    /// Refuses, and answers false, for a name that is not valid.
    bool JoinChannel(const std::string& name);
    void LeaveChannel(const std::string& name);

    std::vector<std::function<void(const ChatMessage&)>> chatListeners;
    std::vector<std::function<void(const std::string&)>> serverListeners;

    /// Shows the panel's lines, where a builder gave the client a panel.
    std::function<void(const std::string&)> showOnPanel;

    Settings settings = Settings::FromSettingsFile();

    bool IsConnected() const;
    std::uint64_t BytesSent() const;
    std::uint64_t BytesReceived() const;

    /// Handles one line as if the server had sent it: for the client's own loop, and tests.
    void HandleLine(std::string_view line);

protected:
    void Update() override;

private:
    void Connect();
    void SendLine(std::string_view line);
    void ShowOnPanel(const ChatMessage& message);
    void TellServerListeners(const std::string& line);

    std::unique_ptr<Stream> stream;
    std::string received;
    std::set<std::string> wantedChannels;
    std::set<std::string> joinedChannels;
    bool registered = false;
    float reconnectIn = 0;
    std::deque<std::string> panelLines;
};

}  // namespace tarnwick
