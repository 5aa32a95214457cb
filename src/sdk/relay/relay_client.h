#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/stream.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A TCP client that frames each message as a 4-byte big-endian length and its bytes. Its events (connected, message,
/// disconnected) wait in a queue until the owner processes them, so its handlers run where the owner says.
/// It refuses to send or take a message longer than its maximum, and takes no empty one; a refused receipt closes it.
class FramedMessageClient {
public:
    explicit FramedMessageClient(std::size_t maxMessageSize) : maxMessageSize(maxMessageSize) {}

    std::function<void()> onConnected;
    std::function<void(std::string_view)> onMessage;
    /// Also for a connection that never came up. The last event of the client.
    std::function<void()> onDisconnected;

    /// Throws on an empty host or a port outside 1..65535.
    void Connect(const std::string& host, int port);
    /// False, and nothing sent, for an empty message, one over the maximum, or while not connected.
    bool Send(std::string_view bytes);
    bool Connected() const;
    /// Closes the connection; of the events still queued only the disconnection is handled.
    void Disconnect();

    /// Moves the connection on, then runs up to `limit` queued events. Main thread only.
    void Tick(int limit);
    /// True once the disconnection has been handled.
    bool Ended() const { return ended; }

    /// Takes bytes as they arrived from the server and queues each whole message among them; a length that is
    /// refused closes the connection. Tick calls it with what the connection received.
    void Receive(std::string_view bytes);

private:
    enum class Event : std::uint8_t { Connected, Message, Disconnected };
    void Queue(Event event, std::string message = {});
    /// Ends the connection after the messages that came before.
    void Close();

    std::size_t maxMessageSize;
    std::unique_ptr<Stream> stream;
    std::string received;
    std::deque<std::pair<Event, std::string>> events;
    bool connectedQueued = false;
    bool disconnectedQueued = false;
    bool ended = false;
};

/// Short exchanges with the relay server: connect, send one encrypted JSON request, read one encrypted answer,
/// disconnect. The server's address and the cipher's key are settings of the settings file.
class RelayClient : public Component {
public:
    /// Hears (success, the server's response) once an exchange, however it ends; the response only on an answer.
    using Result = std::function<void(bool, std::optional<std::string>)>;

    static constexpr int kMaxMessageSize = 8192;
    static constexpr int kEventsPerFrame = 100;
    /// A server that neither answers nor closes is given up after this long (seconds of real time).
    static constexpr float kExchangeTimeout = 10;
    /// The platform code that the server is told: this game's devices are Android ones.
    static constexpr int kPlatformCode = 11;

    /// Made on first use, kept across scenes.
    static RelayClient& Instance();

    void AddOrRemoveMPSDPlayer(bool isAdding, std::string playerId, std::string playerName, std::string token,
                               std::string lobbyCode, std::string backendLobby, std::string secureDeviceAddress,
                               Result result);
    void DisconnectClient(FramedMessageClient* client);

    std::size_t ExchangesUnderWay() const { return relayClients.size(); }

    void Update() override;

private:
    struct Exchange;
    void OnConnected(Exchange& exchange);
    void OnMessage(Exchange& exchange, std::string_view bytes);
    static void Answer(Exchange& exchange, bool success, std::optional<std::string> response);

    static inline Ref<RelayClient> instance;
    std::vector<std::shared_ptr<Exchange>> relayClients;
};

/// The request and answer records of the exchange, as JSON with their members in this order.
struct MPSDRequestMessage {
    std::string id;
    int runtimePlatform = 0;
    std::string playerId, playerName, xToken, lobbyCode, backendLobby, secureDeviceAddress;

    std::string ToString() const;
};

struct MPSDResponseMessage {
    std::string id;
    bool isSuccess = false;
    std::string response;

    /// Throws when the text is not such a record.
    static MPSDResponseMessage ToMessage(std::string_view json);
    std::string ToString() const;
};

/// The id of a message of any kind; throws when the text is not a JSON object.
std::string RelayMessageId(std::string_view json);

/// The device's addresses and host-name lookups.
class IPMan {
public:
    enum class ADDRESSFAM : std::uint8_t { IPv4 = 0, IPv6 = 1 };

    /// Every unicast address of the family, interface by interface; nothing for IPv6 on a system without it.
    static std::optional<std::vector<std::string>> GetAllIPs(ADDRESSFAM family, bool includeDetails);
    /// The last address of the family, or the empty text.
    static std::string GetIP(ADDRESSFAM family);
    /// The host's first address, or nothing.
    static std::optional<std::string> GetIP(const std::string& hostName);
};

}  // namespace tarnwick
