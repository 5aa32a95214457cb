/*
 * Keeps one connection to a chat server in step with the set of wanted channels. Update drives it:
 * it connects, cuts the received bytes into lines and passes them to HandleLine, which answers the
 * server and calls the listeners. Channels asked for before the server's 001 wait in
 * wantedChannels and are joined then; joinedChannels holds those the server has confirmed, and
 * only their messages reach the chat listeners. Losing the connection empties joinedChannels but
 * not wantedChannels, so the next sign-in joins the same ones.
 */
#include "sdk/chat_client.h"

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/stream.h"
#include "engine/text/strings.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

/// A line of the protocol: ["@tags "][":prefix "]command params [":trailing"].
struct Line {
    std::string prefix;
    std::string command;
    std::vector<std::string> params;

    // Without a "!" find gives npos and the whole prefix is the nick; "ann!a@host" gives "ann".
    std::string Nick() const { return prefix.substr(0, prefix.find('!')); }
};

// ":ann!a@host PRIVMSG #room :hi all" gives the prefix "ann!a@host", the command "PRIVMSG" and the
// params "#room" and "hi all"; tags are skipped.
Line Parse(std::string_view text) {
    Line line;
    const auto word = [&text] {
        const std::size_t end = text.find(' ');
        std::string taken(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
        while (text.starts_with(' ')) text.remove_prefix(1);
        return taken;
    };
    if (text.starts_with('@')) word();
    if (text.starts_with(':')) line.prefix = word().substr(1);
    line.command = word();
    while (!text.empty()) {
        if (text.starts_with(':')) {
            line.params.emplace_back(text.substr(1));
            break;
        }
        line.params.push_back(word());
    }
    return line;
}

/// Names are drawn apart from the game's dice, so that a chat never changes how a seeded match plays.
int DrawNumber(int min, int max) {
    static std::random_device device;
    // The distribution includes both its ends, so max itself is never drawn: (100, 1000) gives 100
    // to 999.
    return std::uniform_int_distribution<int>(min, max - 1)(device);
}

// Lower case, since wantedChannels holds lower-case names and is searched by exact match.
std::string ChannelOf(const std::string& target) {
    return ToLower(target.starts_with('#') ? target.substr(1) : target);
}

}  // namespace

ChatClient::Settings ChatClient::Settings::FromSettingsFile() {
    Settings settings;
    const std::string address = SettingsFile::Text("chat.address");
    const std::size_t colon = address.rfind(':');
    settings.host = address.substr(0, colon);
    // Stays when the address has no colon. Text after the colon that is no number, or too big for
    // an int, gives 0 rather than an exception.
    settings.port = 6667;
    if (colon != std::string::npos) {
        try {
            settings.port = std::stoi(address.substr(colon + 1));
        } catch (const std::exception&) {
            settings.port = 0;
        }
    }
    settings.tls = SettingsFile::Text("chat.tls") == "1";
    settings.user = SettingsFile::Text("chat.user");
    settings.password = SettingsFile::Text("chat.password");
    return settings;
}

// Defined here, where Stream is a complete type, as the unique_ptr member needs to destroy it.
ChatClient::ChatClient() = default;
ChatClient::~ChatClient() = default;

bool ChatClient::IsValidChannelName(std::string_view name) {
    return !name.empty() && name.size() <= 25 && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool ChatClient::JoinChannel(const std::string& name) {
    if (!IsValidChannelName(name)) {
        Log::Warning("The chat refuses a channel name with other characters than lower-case letters, digits and _");
        return false;
    }
    if (!wantedChannels.insert(name).second) return true;
    if (registered) SendLine("JOIN #" + name);
    return true;
}

void ChatClient::LeaveChannel(const std::string& name) {
    if (!wantedChannels.erase(name)) return;
    // A join that is not confirmed yet sends no PART here; HandleLine sends it when the echo of
    // that join arrives.
    if (registered && joinedChannels.erase(name)) SendLine("PART #" + name);
}

bool ChatClient::IsConnected() const { return registered; }
std::uint64_t ChatClient::BytesSent() const { return stream ? stream->BytesSent() : 0; }
std::uint64_t ChatClient::BytesReceived() const { return stream ? stream->BytesReceived() : 0; }

void ChatClient::Update() {
    if (!stream) {
        if (wantedChannels.empty()) return;
        // Starts at 0, so the first wanted channel connects at the next update; after a loss it
        // counts down from kReconnectSeconds.
        reconnectIn -= Time::UnscaledDelta();
        if (reconnectIn <= 0) Connect();
        return;
    }
    if (stream->Poll() == Stream::State::Closed) {
        if (!stream->Error().empty()) Log::Info("The chat's connection closed: {0}", stream->Error());
        stream.reset();
        received.clear();
        registered = false;
        joinedChannels.clear();
        reconnectIn = kReconnectSeconds;
        return;
    }
    received += stream->TakeReceived();
    std::size_t start = 0;
    for (std::size_t end; (end = received.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string_view line(received.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) HandleLine(line);
        if (!stream) return;  // a listener left the last channel
    }
    // Whole lines go in one cut, and a part line waits for its end: "PING :a\r\nPRI" leaves "PRI".
    received.erase(0, start);
    // A server that never ends its line is not one we can talk to.
    if (received.size() > kMaxLineBytes) {
        Log::Warning("The chat sent a line of more than {0} bytes; the connection is dropped", kMaxLineBytes);
        stream.reset();
        received.clear();
        registered = false;
        joinedChannels.clear();
        reconnectIn = kReconnectSeconds;
    }
}

void ChatClient::Connect() {
    // Drawn only when empty, so a name survives reconnects.
    if (settings.user.empty()) settings.user = "tw" + std::to_string(DrawNumber(10000, 100000));
    stream = std::make_unique<Stream>(Stream::Options{settings.host, settings.port, settings.tls});
    if (!settings.password.empty()) SendLine("PASS " + settings.password);
    SendLine("NICK " + settings.user);
    SendLine("USER " + settings.user + " 0 * :" + settings.user);
}

void ChatClient::SendLine(std::string_view line) {
    if (!stream) return;
    std::string text(line);
    // One call stays one line on the wire, whatever a name or password holds.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    stream->Send(text + "\r\n");
}

void ChatClient::HandleLine(std::string_view text) {
    const Line line = Parse(text);
    if (line.command == "PING") {
        SendLine("PONG :" + (line.params.empty() ? std::string() : line.params.back()));
    } else if (line.command == "001") {
        registered = true;
        // The server has the last word on the name; the echo of our own JOIN is recognised by it
        // below.
        if (!line.params.empty()) settings.user = line.params.front();
        for (const std::string& channel : wantedChannels) SendLine("JOIN #" + channel);
    } else if (line.command == "433" && !registered) {
        // The name is taken: another one, still within the shortest limit servers keep.
        settings.user = settings.user.substr(0, 6) + std::to_string(DrawNumber(100, 1000));
        SendLine("NICK " + settings.user);
    }
    TellServerListeners(std::string(text));
    if (line.command == "JOIN" && !line.params.empty() && ToLower(line.Nick()) == ToLower(settings.user)) {
        const std::string channel = ChannelOf(line.params.front());
        if (!wantedChannels.contains(channel)) {
            SendLine("PART #" + channel);
        } else if (joinedChannels.insert(channel).second) {
            // The insert succeeds once per connection and channel, so a repeated echo is not
            // announced again.
            TellServerListeners(":" + line.prefix + " ROOMSTATE #" + channel);
        }
    } else if (line.command == "PRIVMSG" && line.params.size() >= 2) {
        const ChatMessage message{ChannelOf(line.params.front()), line.Nick(), line.params.back()};
        if (!joinedChannels.contains(message.channel)) return;
        ShowOnPanel(message);
        // A copy is walked, so a listener may add or remove listeners without breaking the loop.
        for (const auto& listener : std::vector(chatListeners)) listener(message);
    }
}

void ChatClient::TellServerListeners(const std::string& line) {
    for (const auto& listener : std::vector(serverListeners)) listener(line);
}

void ChatClient::ShowOnPanel(const ChatMessage& message) {
    panelLines.push_back(message.sender + ": " + message.text);
    while (panelLines.size() > kPanelLines) panelLines.pop_front();
    // Lines are gathered even without a panel; one set later shows them with the next message.
    if (!showOnPanel) return;
    std::string shown;
    for (const std::string& line : panelLines) shown += (shown.empty() ? "" : "\n") + line;
    showOnPanel(shown);
}

}  // namespace tarnwick
