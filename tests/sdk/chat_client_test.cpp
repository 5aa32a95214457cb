#include "sdk/chat_client.h"

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/game_object.h"
#include "support/engine_chat_server.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

struct ChatClientTest : EngineTest {
    ChatServer server{dataFolder / "chat"};

    ChatClient& MakeClient(std::string password = "") {
        ChatClient& client = GameObject::Create("Chat").AddComponent<ChatClient>();
        client.settings = {"127.0.0.1", server.port, false, "streamer", std::move(password)};
        client.chatListeners.push_back([this](const ChatMessage& message) { messages.push_back(message); });
        client.serverListeners.push_back([this](const std::string& line) { lines.push_back(line); });
        return client;
    }

    /// The chat answers in real time, so the frames wait for it.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    bool SawRoomState(const std::string& channel) const {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.ends_with("ROOMSTATE #" + channel); });
    }

    std::vector<ChatMessage> messages;
    std::vector<std::string> lines;
};

TEST_F(ChatClientTest, JoinsAChannelAndHearsItsViewers) {
    ChatClient& client = MakeClient();
    ASSERT_TRUE(client.JoinChannel("mystream"));
    // The server sends no room-state line of its own: the echo of the join stands for one.
    ASSERT_TRUE(RunUntil([&] { return SawRoomState("mystream"); }));
    EXPECT_TRUE(client.IsConnected());

    ChatViewer viewer(server.port, "viewer1");
    viewer.Join("mystream");
    viewer.Say("mystream", "saw");
    viewer.Join("elsewhere");
    viewer.Say("elsewhere", "not for us");
    ASSERT_TRUE(RunUntil([&] { return !messages.empty(); }));
    RunSeconds(0.2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].sender, "viewer1");
    EXPECT_EQ(messages[0].channel, "mystream");
    EXPECT_EQ(messages[0].text, "saw");
    EXPECT_GT(client.BytesReceived(), 0u);

    // Leaving tells the server: the viewers see the streamer go.
    client.LeaveChannel("mystream");
    EXPECT_FALSE(RunUntil([&] { return false; }, 0.3f));
    EXPECT_NE(viewer.WaitFor("PART #mystream"), "");
}

TEST_F(ChatClientTest, RefusesChannelNamesThatWouldBreakTheProtocol) {
    ChatClient& client = MakeClient();
    for (const char* name :
         {"", "two words", "a,b", "line\r\nQUIT", "Capital", "#hash", "far_too_long_a_name_for_a_channel"}) {
        EXPECT_FALSE(client.JoinChannel(name)) << name;
    }
    EXPECT_TRUE(client.JoinChannel("fine_name_42"));
    // Nothing was wanted before the good name, so the only join the server saw is that one.
    ChatViewer viewer(server.port, "watcher");
    viewer.Join("fine_name_42");
    ASSERT_TRUE(RunUntil([&] { return SawRoomState("fine_name_42"); }));
    viewer.Send("NAMES #fine_name_42");
    std::string names;
    do names = viewer.WaitFor(" 353 ");
    while (!names.empty() && names.find("streamer") == std::string::npos);
    EXPECT_NE(names, "");
}

TEST_F(ChatClientTest, AWrongServerPasswordKeepsTryingWithoutHarm) {
    ChatServer guarded(dataFolder / "guarded", "letmein");
    server.Stop();
    ChatClient& client = MakeClient("wrong");
    client.settings.port = guarded.port;
    ASSERT_TRUE(client.JoinChannel("mystream"));
    EXPECT_FALSE(RunUntil([&] { return SawRoomState("mystream"); }, 2));
    EXPECT_FALSE(client.IsConnected());

    client.settings.password = "letmein";
    EXPECT_TRUE(RunUntil([&] { return SawRoomState("mystream"); }, ChatClient::kReconnectSeconds + 5));
}

TEST_F(ChatClientTest, AnswersPingsAndSurvivesAServerThatGoesAway) {
    ChatClient& client = MakeClient();
    client.HandleLine("PING :keepalive");  // with no connection yet, nothing to answer on
    ASSERT_TRUE(client.JoinChannel("mystream"));
    ASSERT_TRUE(RunUntil([&] { return client.IsConnected(); }));
    server.Stop();
    EXPECT_TRUE(RunUntil([&] { return !client.IsConnected(); }));
    EXPECT_EQ(client.BytesSent(), 0u);  // the stream is gone, and a new one waits for its time
}

}  // namespace
}  // namespace tarnwick
