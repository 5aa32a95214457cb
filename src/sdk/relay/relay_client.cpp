/*
 * Runs short encrypted exchanges with a relay server over length-framed TCP, and looks up
 * addresses of this device and of named hosts. AddOrRemoveMPSDPlayer sets an exchange up and puts
 * it in a list; from then on Update drives it, ticking its client, whose queued events send the
 * request, take the answer and close. An exchange leaves the list only once its client has handled
 * the disconnection, and that handler reports failure if nothing was reported before. The client's
 * handlers hold plain references to their exchange, so it must stay alive until then.
 */
#include "sdk/relay/relay_client.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/storage/crypto.h"
#include "sdk/relay/relay_service.h"

namespace tarnwick {

// The framed client.

void FramedMessageClient::Connect(const std::string& host, int port) {
    if (host.empty()) throw std::invalid_argument("No host to connect to");
    if (port < 1 || port > 65535) throw std::invalid_argument("The port " + std::to_string(port) + " is out of range");
    stream = std::make_unique<Stream>(Stream::Options{.host = host, .port = port});
}

bool FramedMessageClient::Connected() const { return stream && stream->GetState() == Stream::State::Open; }

bool FramedMessageClient::Send(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > maxMessageSize || !Connected()) return false;
    const auto size = static_cast<std::uint32_t>(bytes.size());
    // The highest byte goes first: a message of 300 bytes is announced as 0, 0, 1, 44, since 1 *
    // 256 + 44 = 300.
    const char length[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                            static_cast<char>(size)};
    stream->Send(std::string_view(length, 4));
    stream->Send(bytes);
    return true;
}

void FramedMessageClient::Disconnect() {
    // What arrived in the same burst as the message that ended the exchange is not the owner's to hear.
    std::erase_if(events, [](const auto& event) { return event.first == Event::Message; });
    received.clear();
    Close();
}

void FramedMessageClient::Close() {
    stream.reset();
    Queue(Event::Disconnected);
}

void FramedMessageClient::Queue(Event event, std::string message) {
    // Nothing may follow a disconnection, so it stays the last event, and closing twice queues it
    // once.
    if (disconnectedQueued) return;
    if (event == Event::Connected) connectedQueued = true;
    if (event == Event::Disconnected) disconnectedQueued = true;
    events.emplace_back(event, std::move(message));
}

void FramedMessageClient::Receive(std::string_view bytes) {
    received += bytes;
    // TCP keeps no message bounds, so one call may bring several messages or part of one. From the
    // bytes 0, 0, 0, 2, 'h', 'i', 0, 0 it queues "hi" and keeps the last two zeros as the start of
    // the next length.
    while (received.size() >= 4) {
        // Without the step through unsigned char, a byte such as 0xC8 would widen to 0xFFFFFFC8
        // where char is signed, and spoil the size.
        const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(received[i])); };
        const std::uint32_t size = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        // The length is judged before its bytes are awaited, so an oversized announcement ends the
        // connection at once instead of filling the buffer. Messages queued earlier still reach
        // the owner ahead of the disconnection.
        if (size == 0 || size > maxMessageSize) {
            Log::Warning("[RelayClient] Refused a message of {} bytes", size);
            Close();
            return;
        }
        if (received.size() < 4 + size) return;
        Queue(Event::Message, received.substr(4, size));
        received.erase(0, 4 + size);
    }
}

void FramedMessageClient::Tick(int limit) {
    if (stream && !disconnectedQueued) {
        const Stream::State state = stream->Poll();
        // Queued before any bytes are taken, so that when one poll brings both, the owner hears of
        // the connection before the first message.
        if (state == Stream::State::Open && !connectedQueued) Queue(Event::Connected);
        // A closed stream is read too: an answer that the server sent just before closing is still
        // queued ahead of the disconnection.
        if (state != Stream::State::Connecting) Receive(stream->TakeReceived());
        // Receive may have refused a length and dropped the stream, hence the second test for
        // null.
        if (stream && stream->GetState() == Stream::State::Closed) Close();
    }
    for (int i = 0; i < limit && !events.empty() && !ended; ++i) {
        // The event leaves the queue before its handler runs, because a handler may call
        // Disconnect, which changes the queue. The message text stays valid for the handler, as it
        // is now a local.
        auto [event, message] = std::move(events.front());
        events.pop_front();
        switch (event) {
            case Event::Connected:
                if (onConnected) onConnected();
                break;
            case Event::Message:
                if (onMessage) onMessage(message);
                break;
            case Event::Disconnected:
                // Set before the handler, so that Ended already holds inside it, and the loop
                // stops here whatever the limit leaves.
                ended = true;
                if (onDisconnected) onDisconnected();
                break;
        }
    }
}

// The messages.

std::string MPSDRequestMessage::ToString() const {
    // The ordered kind writes members as they are inserted, where plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json json;
    json["ID"] = id;
    json["RuntimePlatform"] = runtimePlatform;
    json["PlayerID"] = playerId;
    json["PlayerName"] = playerName;
    json["XToken"] = xToken;
    json["LobbyCode"] = lobbyCode;
    json["BackendLobby"] = backendLobby;
    json["SecureDeviceAddress"] = secureDeviceAddress;
    return json.dump();
}

MPSDResponseMessage MPSDResponseMessage::ToMessage(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    MPSDResponseMessage message;
    // A missing member takes the default given here, so an answer without "IsSuccess" counts as a
    // failure. A member of the wrong type throws, as does text that is not an object.
    message.id = json.value("ID", "");
    message.isSuccess = json.value("IsSuccess", false);
    message.response = json.value("Response", "");
    return message;
}

std::string MPSDResponseMessage::ToString() const {
    nlohmann::ordered_json json;
    json["ID"] = id;
    json["IsSuccess"] = isSuccess;
    json["Response"] = response;
    return json.dump();
}

std::string RelayMessageId(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("A relay message is not a JSON object");
    return json.value("ID", "");
}

// The exchanges.

struct RelayClient::Exchange {
    MPSDRequestMessage request;
    // Empty once it has been called; see Answer.
    Result result;
    // Read once at the start, so the answer is decrypted with the key that encrypted the request,
    // even if the setting changes between them.
    std::string key;
    FramedMessageClient client{kMaxMessageSize};
    double deadline = 0;
};

RelayClient& RelayClient::Instance() {
    if (!instance) {
        GameObject& object = GameObject::Create("RelayClient");
        object.MakePersistent();
        instance = object.AddComponent<RelayClient>();
    }
    return *instance;
}

void RelayClient::Answer(Exchange& exchange, bool success, std::optional<std::string> response) {
    // The callback is taken out before it is called, so it runs at most once. After an answer from
    // the server, the failure that the disconnection reports finds nothing left to call.
    if (Result result = std::exchange(exchange.result, nullptr)) result(success, std::move(response));
}

void RelayClient::AddOrRemoveMPSDPlayer(bool isAdding, std::string playerId, std::string playerName, std::string token,
                                        std::string lobbyCode, std::string backendLobby,
                                        std::string secureDeviceAddress, Result result) {
    auto exchange = std::make_shared<Exchange>();
    // The id names the action and not the single exchange: two additions under way share it in the
    // log, and each is told from the other by its own connection.
    exchange->request = {isAdding ? "AddPlayerToMPSD" : "RemovePlayerFromMPSD",
                         kPlatformCode,
                         std::move(playerId),
                         std::move(playerName),
                         std::move(token),
                         std::move(lobbyCode),
                         std::move(backendLobby),
                         std::move(secureDeviceAddress)};
    exchange->result = std::move(result);
    const std::string& id = exchange->request.id;
    Log::Info(isAdding ? "[RelayClient] [ID = {0}] Adding player to MPSD..."
                       : "[RelayClient] [ID = {0}] Removing player from MPSD...",
              id);
    try {
        const std::optional<ServerConnectionData> server = RelaySettings::Server();
        if (!server) throw std::runtime_error("No relay server is set");
        exchange->key = RelaySettings::CryptoKey();
        if (exchange->key.empty()) throw std::runtime_error("No relay key is set");
        // The handlers take a plain reference, since a shared pointer kept inside the exchange's
        // own client would hold the exchange alive forever. The list, and Update's copy during a
        // tick, own it instead.
        Exchange& self = *exchange;
        self.client.onConnected = [this, &self] { OnConnected(self); };
        self.client.onMessage = [this, &self](std::string_view bytes) { OnMessage(self, bytes); };
        self.client.onDisconnected = [&self] {
            Log::Info("[RelayClient] [ID = {0}] Disconnected from Server", self.request.id);
            Answer(self, false, std::nullopt);
        };
        self.client.Connect(server->ip, server->port);
        // The time allowed covers connecting as well as answering: an exchange begun at 50 seconds
        // is given up once the clock passes 60.
        self.deadline = Time::PreciseReal() + kExchangeTimeout;
        relayClients.push_back(std::move(exchange));
    } catch (const std::exception& error) {
        Log::Error("[RelayClient] [ID = {0}] Caught exception: {1}", id, error.what());
        // An exchange that failed before joining the list is never ticked, so no disconnection
        // will report it. The caller hears of the failure here, before this method returns.
        Answer(*exchange, false, std::nullopt);
    }
}

void RelayClient::OnConnected(Exchange& exchange) {
    const std::string& id = exchange.request.id;
    Log::Info("[RelayClient] [ID = {0}] Connected to Server", id);
    // The clear text holds the player's token: only its length is ever logged.
    const std::string clearText = exchange.request.ToString();
    const std::optional<std::string> cipherText = CryptoEngine::AesEncrypt(clearText, exchange.key);
    if (!cipherText || cipherText->empty()) {
        // No answer is given here; the disconnection that this queues reports the failure. The
        // same holds for a failed send below.
        DisconnectClient(&exchange.client);
        return;
    }
    // Send refuses more than kMaxMessageSize bytes, and it is the encrypted size that counts, not
    // that of the JSON.
    if (!exchange.client.Send(*cipherText)) {
        Log::Error("[RelayClient] [ID = {0}] The message of {1} bytes could not be sent", id, cipherText->size());
        DisconnectClient(&exchange.client);
        return;
    }
    Log::Info(
        "[RelayClient] [ID = {0}] Sent: ClearText.Length ({1}), CipherText.Length ({2}), ArraySegment.Count ({3})", id,
        clearText.size(), cipherText->size(), cipherText->size());
}

void RelayClient::OnMessage(Exchange& exchange, std::string_view bytes) {
    const std::string& id = exchange.request.id;
    const std::optional<std::string> clearText = CryptoEngine::AesDecrypt(bytes, exchange.key);
    if (clearText && !clearText->empty()) {
        Log::Info(
            "[RelayClient] [ID = {0}] Received: MessageBytes.Count ({1}), CipherText.Length ({2}), "
            "ClearText.Length ({3}), ClearText ({4})",
            id, bytes.size(), bytes.size(), clearText->size(), *clearText);
        try {
            // An answer under another id is passed over, and the disconnection below then reports
            // a failure without a response.
            if (RelayMessageId(*clearText) == id) {
                const MPSDResponseMessage answer = MPSDResponseMessage::ToMessage(*clearText);
                // A refusal by the server still carries its response, which tells it from a broken
                // exchange, where the response is absent.
                Answer(exchange, answer.isSuccess, answer.response);
            }
        } catch (const std::exception& error) {
            Log::Warning("[RelayClient] [ID = {0}] The answer does not read: {1}", id, error.what());
        }
    }
    // The first message ends the exchange whatever it held; any others already queued are dropped.
    DisconnectClient(&exchange.client);
}

void RelayClient::DisconnectClient(FramedMessageClient* client) {
    if (client && client->Connected()) client->Disconnect();
    // A client that never came up has nothing to close, but its exchange ends all the same.
    else if (client && !client->Ended())
        client->Disconnect();
}

void RelayClient::Update() {
    // Walking from the back lets an entry be erased without shifting those still to visit. An
    // exchange that a result callback starts meanwhile is appended, so the indexes stay right and
    // it gets its first tick in the next Update.
    for (auto entry = relayClients.size(); entry-- > 0;) {
        // A copy of the pointer, not a reference into the list: a callback run by Tick may start
        // an exchange, and the list may then move its storage.
        const std::shared_ptr<Exchange> exchange = relayClients[entry];
        if (!exchange->client.Ended() && Time::PreciseReal() > exchange->deadline) {
            Log::Warning("[RelayClient] [ID = {0}] The server did not answer in time", exchange->request.id);
            DisconnectClient(&exchange->client);
        }
        // Follows the deadline check so that a timed-out exchange handles its disconnection, and
        // reports its failure, in this same frame.
        exchange->client.Tick(kEventsPerFrame);
        if (exchange->client.Ended()) relayClients.erase(relayClients.begin() + static_cast<std::ptrdiff_t>(entry));
    }
}

// Addresses.

namespace {

bool SystemHasIPv6() {
    // Opening a datagram socket sends nothing; it only shows whether the system will make one of
    // this family.
    const int probe = ::socket(AF_INET6, SOCK_DGRAM, 0);
    if (probe < 0) return false;
    ::close(probe);
    return true;
}

std::string AddressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    // The two address structures keep their address at different offsets, so the family picks the
    // cast. Every family but AF_INET is read as IPv6, so callers must pass one of these two.
    const void* raw = address->sa_family == AF_INET
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return ::inet_ntop(address->sa_family, raw, text, sizeof text) ? text : "";
}

}  // namespace

std::optional<std::vector<std::string>> IPMan::GetAllIPs(ADDRESSFAM family, bool includeDetails) {
    if (family == ADDRESSFAM::IPv6 && !SystemHasIPv6()) return std::nullopt;
    std::vector<std::string> entries;
    ifaddrs* interfaces = nullptr;
    // A failed query gives an empty list, while no list at all is kept for a system without IPv6.
    if (::getifaddrs(&interfaces) != 0) return entries;
    const int wanted = family == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != wanted) continue;
        std::string text = AddressText(entry->ifa_addr);
        if (family == ADDRESSFAM::IPv4 && includeDetails) {
            const char* type = (entry->ifa_flags & IFF_LOOPBACK) ? "Loopback" : "Ethernet";
            text = fmt::format("{}  {:>6}{:>10}", text, entry->ifa_name, type);
        }
        entries.push_back(std::move(text));
    }
    ::freeifaddrs(interfaces);
    return entries;
}

std::string IPMan::GetIP(ADDRESSFAM family) {
    const std::optional<std::vector<std::string>> all = GetAllIPs(family, false);
    // Loopback addresses are not left out, so the last entry can be one.
    return all && !all->empty() ? all->back() : "";
}

std::optional<std::string> IPMan::GetIP(const std::string& hostName) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    addrinfo* found = nullptr;
    // Waits for the resolver, so the calling thread stands still meanwhile. Without hints, both
    // IPv4 and IPv6 addresses may come back.
    const int status = ::getaddrinfo(hostName.c_str(), nullptr, nullptr, &found);
    // A name that does not exist is an ordinary miss, logged below with the time it took; other
    // errors, such as EAI_AGAIN, are logged with the resolver's own text.
    if (status != 0 && status != EAI_NONAME && status != EAI_NODATA) {
        Log::Error("[IPMan] Caught exception: {0}", ::gai_strerror(status));
        return std::nullopt;
    }
    if (status != 0 || !found) {
        Log::Error("[IPMan] Failed to resolve domain: {0} in {1} seconds", hostName, seconds());
        return std::nullopt;
    }
    // Made into text before the list is freed, since the address belongs to that list.
    const std::string address = AddressText(found->ai_addr);
    ::freeaddrinfo(found);
    Log::Info("[IPMan] Domain resolved: {0} -> {1} in {2} seconds", hostName, address, seconds());
    return address;
}

}  // namespace tarnwick
