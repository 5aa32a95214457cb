#include "sdk/relay/relay_client.h"

#include <sys/socket.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "engine/storage/crypto.h"
#include "sdk/launch.h"
#include "support/engine_fixture.h"
#include "support/relay_fakes.h"

namespace tarnwick {
namespace {

constexpr std::string_view kKey = "k3y-shared-with-the-relay-server";  // 32 bytes
constexpr std::string_view kToken = "secret-player-token";

std::string Sealed(const std::string& json, std::string_view key = kKey) {
    return *CryptoEngine::AesEncrypt(json, key);
}

std::string AnswerJson(const std::string& id, bool success, const std::string& response) {
    return nlohmann::ordered_json{{"ID", id}, {"IsSuccess", success}, {"Response", response}}.dump();
}

struct RelayClientTest : EngineTest {
    RelayClientTest() { SettingsFile::SetText("relay.key", std::string(kKey)); }
    ~RelayClientTest() override { SettingsFile::Clear(); }

    void UseServer(int port) {
        SettingsFile::SetText("relay.server.address", "127.0.0.1");
        SettingsFile::SetText("relay.server.port", std::to_string(port));
    }

    struct Heard {
        bool success;
        std::optional<std::string> response;
    };

    /// Starts an exchange and runs frames of `frameTime` until it has ended, and a second more.
    std::vector<Heard> Exchange(std::string playerName = "Ann", double frameTime = 1.0 / 60) {
        auto heard = std::make_shared<std::vector<Heard>>();
        RelayClient& client = RelayClient::Instance();
        client.AddOrRemoveMPSDPlayer(true, "p1", std::move(playerName), std::string(kToken), "LOBBY", "back-7", "addr",
                                     [heard](bool success, std::optional<std::string> response) {
                                         heard->push_back({success, std::move(response)});
                                     });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (client.ExchangesUnderWay() > 0 && std::chrono::steady_clock::now() < end) {
            RunFrames(1, frameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(client.ExchangesUnderWay(), 0u);
        RunSeconds(1);
        return *heard;
    }
};

TEST_F(RelayClientTest, AnAnswerToTheRequestReachesTheCallerOnce) {
    std::string request;
    FakeRelayServer server([&](const std::string* frame, int socket) {
        request = frame ? CryptoEngine::AesDecrypt(*frame, kKey).value_or("undecryptable") : "none";
        FakeRelayServer::SendFrame(socket, Sealed(AnswerJson("AddPlayerToMPSD", true, "joined")));
    });
    UseServer(server.port);

    const std::vector<Heard> heard = Exchange();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success);
    EXPECT_EQ(heard[0].response, "joined");

    const nlohmann::ordered_json sent = nlohmann::ordered_json::parse(request);
    std::vector<std::string> members;
    for (const auto& member : sent.items()) members.push_back(member.key());
    EXPECT_THAT(members, testing::ElementsAre("ID", "RuntimePlatform", "PlayerID", "PlayerName", "XToken", "LobbyCode",
                                              "BackendLobby", "SecureDeviceAddress"));
    EXPECT_EQ(sent["ID"], "AddPlayerToMPSD");
    EXPECT_EQ(sent["XToken"], kToken);
    EXPECT_EQ(Logged(kToken), 0);
    EXPECT_EQ(Logged("Sent: ClearText.Length (" + std::to_string(request.size()) + ")"), 1);
}

TEST_F(RelayClientTest, EveryFailureEndsWithExactlyOneFailedAnswer) {
    using Behaviour = FakeRelayServer::Behaviour;
    struct Case {
        const char* what;
        Behaviour behaviour;
        bool holdOpen = false;
    };
    const Case cases[] = {
        {"an answer to another request",
         [](const std::string*, int socket) {
             FakeRelayServer::SendFrame(socket, Sealed(AnswerJson("RemovePlayerFromMPSD", true, "x")));
         }},
        {"a close without an answer", [](const std::string*, int) {}},
        {"a wrong answer with the right one behind it in one burst",
         [](const std::string*, int socket) {
             std::string burst;
             for (const char* id : {"RemovePlayerFromMPSD", "AddPlayerToMPSD"}) {
                 const std::string frame = Sealed(AnswerJson(id, true, "x"));
                 const auto size = static_cast<std::uint32_t>(frame.size());
                 burst += {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                           static_cast<char>(size)};
                 burst += frame;
             }
             ::send(socket, burst.data(), burst.size(), MSG_NOSIGNAL);
         },
         true},
        {"an answer under another key",
         [](const std::string*, int socket) {
             FakeRelayServer::SendFrame(
                 socket, Sealed(AnswerJson("AddPlayerToMPSD", true, "x"), "another-key-of-thirty-two-bytes!"));
         }},
        {"an answer that is no message",
         [](const std::string*, int socket) { FakeRelayServer::SendFrame(socket, Sealed("not json {")); }},
        {"a frame over the maximum",
         [](const std::string*, int socket) {
             FakeRelayServer::SendLength(socket, 9000);
             FakeRelayServer::SendFrame(socket, std::string(9000, 'A'));
         },
         true},
        {"an empty frame", [](const std::string*, int socket) { FakeRelayServer::SendLength(socket, 0); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FakeRelayServer server(test.behaviour, test.holdOpen);
        UseServer(server.port);
        const std::vector<Heard> heard = Exchange();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].success);
        EXPECT_FALSE(heard[0].response);
        EXPECT_EQ(server.connections, 1);
    }
}

TEST_F(RelayClientTest, ASilentServerIsGivenUpAfterTenSeconds) {
    FakeRelayServer server([](const std::string*, int) {}, true);
    UseServer(server.port);
    const double start = Time::PreciseReal();
    const std::vector<Heard> heard = Exchange("Ann", 0.5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].success);
    // Exchange runs a second after the end.
    EXPECT_NEAR(Time::PreciseReal() - 1 - start, 10, 1.0);
}

TEST_F(RelayClientTest, WhatCannotGoOutFailsOnceWithoutReachingTheServer) {
    std::atomic<int> frames = 0;
    FakeRelayServer server([&](const std::string* frame, int) { frames += frame ? 1 : 0; });

    // Too long for a frame once sealed: 6200 bytes of JSON make more than 8192 of Base64.
    UseServer(server.port);
    std::vector<Heard> heard = Exchange(std::string(6100, 'n'));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].success);
    EXPECT_EQ(frames, 0);

    // Nobody listens.
    UseServer(1);
    heard = Exchange();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].success);

    // No server, or no key, is set: the caller hears at once.
    for (const char* missing : {"relay.server.address", "relay.key"}) {
        UseServer(server.port);
        SettingsFile::SetText(missing, "");
        heard = Exchange();
        ASSERT_EQ(heard.size(), 1u) << missing;
        EXPECT_FALSE(heard[0].success);
        SettingsFile::SetText("relay.key", std::string(kKey));
    }
    EXPECT_EQ(server.connections, 1);
}

TEST_F(RelayClientTest, TheFramedClientSplitsFramesAndRunsAtMostItsLimitOfEvents) {
    FakeRelayServer server(
        [](const std::string* frame, int socket) {
            // Echoes the first frame, then sends 150 more in one go.
            std::string burst;
            for (int i = 0; i < 150; ++i) {
                const std::string text = "m" + std::to_string(i);
                burst += std::string("\0\0\0", 3) + static_cast<char>(text.size()) + text;
            }
            FakeRelayServer::SendFrame(socket, frame ? *frame : "none");
            ::send(socket, burst.data(), burst.size(), MSG_NOSIGNAL);
        },
        true);
    FramedMessageClient client(16);
    std::vector<std::string> messages;
    int connected = 0;
    client.onConnected = [&] { ++connected; };
    client.onMessage = [&](std::string_view message) { messages.emplace_back(message); };
    client.Connect("127.0.0.1", server.port);
    EXPECT_FALSE(client.Send("early"));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!connected && std::chrono::steady_clock::now() < end) client.Tick(1);
    EXPECT_FALSE(client.Send(""));
    EXPECT_FALSE(client.Send(std::string(17, 'x')));
    ASSERT_TRUE(client.Send(std::string(16, 'x')));
    for (int i = 0; i < 200; ++i) {
        client.Tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    client.Tick(RelayClient::kEventsPerFrame);
    ASSERT_EQ(messages.size(), 100u);
    EXPECT_EQ(messages[0], std::string(16, 'x'));
    EXPECT_EQ(messages[1], "m0");
    client.Tick(RelayClient::kEventsPerFrame);
    ASSERT_EQ(messages.size(), 151u);
    EXPECT_EQ(messages.back(), "m149");
    EXPECT_TRUE(client.Connected());
}

TEST(IPMan, ListsThisMachinesAddressesAndResolvesNames) {
    const auto all = IPMan::GetAllIPs(IPMan::ADDRESSFAM::IPv4, false);
    ASSERT_TRUE(all);
    EXPECT_THAT(*all, testing::Contains("127.0.0.1"));
    const auto detailed = IPMan::GetAllIPs(IPMan::ADDRESSFAM::IPv4, true);
    EXPECT_THAT(*detailed, testing::Contains(testing::StartsWith("127.0.0.1  ")));
    EXPECT_FALSE(IPMan::GetIP(IPMan::ADDRESSFAM::IPv4).empty());
    EXPECT_EQ(IPMan::GetIP(std::string("127.0.0.1")), "127.0.0.1");
    EXPECT_FALSE(IPMan::GetIP(std::string("no-such-host.invalid")));
}

}  // namespace
}  // namespace tarnwick
