// Hands whatever arrives to the chat client as the lines a chat server sent, one a "\n", after it has asked for a
// channel. Viewers write what they like, and the server repeats it: no line may crash the client or leave its
// messages with other text than a line held.
#include <string>

#include "engine/scene/game_object.h"
#include "fuzz/fuzz_boot.h"
#include "sdk/chat_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Engine);
    const std::string input(reinterpret_cast<const char*>(data), size);
    GameObject& object = GameObject::Create("Chat");
    ChatClient& client = object.AddComponent<ChatClient>();
    client.settings = {"127.0.0.1", 0, false, "streamer", ""};
    client.JoinChannel("mystream");
    client.chatListeners.push_back([&input](const ChatMessage& message) {
        if (input.find(message.text) == std::string::npos) std::abort();
    });
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        std::string_view line(input.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        client.HandleLine(line);
        start = end + 1;
    }
    DestroyImmediate(object);
    fuzz::RunFrame();
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    const std::string lines =
        ":chat.local 001 streamer :Welcome\r\n"
        ":streamer!streamer@chat.local JOIN #mystream\r\n"
        "@badge-info=;color=#FF0000 :viewer1!viewer1@chat.local PRIVMSG #mystream :!vote 2\r\n"
        "PING :chat.local\r\n"
        ":chat.local 433 * streamer :Nickname is already in use\r\n"
        ":viewer2!viewer2@host PRIVMSG #elsewhere :not for us\r\n";
    return {Bytes(lines.begin(), lines.end())};
}
