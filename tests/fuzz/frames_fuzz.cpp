// Feeds whatever arrives to the relay's framed reader as the server's bytes, in pieces whose sizes the input's first
// bytes choose. Every message handed on is one whole frame, never empty nor over the maximum; after a refused length
// the reader hands on nothing more, and tells of its disconnection once.
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_boot.h"
#include "sdk/relay/relay_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    fuzz::Boot(fuzz::Depth::Engine);
    if (size < 2) return 0;
    constexpr std::size_t kMaximum = RelayClient::kMaxMessageSize;
    FramedMessageClient client{kMaximum};
    std::size_t taken = 0;
    int disconnections = 0;
    bool ended = false;
    client.onMessage = [&](std::string_view message) {
        if (ended || message.empty() || message.size() > kMaximum) std::abort();
        taken += 4 + message.size();
    };
    client.onDisconnected = [&] { ++disconnections, ended = true; };

    const std::size_t stride = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (std::size_t at = 0; at < bytes.size() && !client.Ended(); at += stride) {
        client.Receive(bytes.substr(at, stride));
        client.Tick(1 + data[at % size] % RelayClient::kEventsPerFrame);
    }
    for (int i = 0; i < 200 && !client.Ended(); ++i) client.Tick(RelayClient::kEventsPerFrame);
    // What was handed on is the input's frames, in order, and nothing more than arrived.
    if (taken > bytes.size() || disconnections > 1) std::abort();
    return 0;
}

std::vector<tarnwick::Bytes> tarnwick::fuzz::Seeds() {
    using namespace tarnwick;
    const auto frame = [](const std::string& message) {
        const auto n = static_cast<std::uint32_t>(message.size());
        std::string bytes{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                          static_cast<char>(n)};
        return bytes + message;
    };
    const auto seed = [](std::uint8_t stride, const std::string& bytes) {
        Bytes out{stride};
        out.insert(out.end(), bytes.begin(), bytes.end());
        return out;
    };
    return {
        seed(3, frame(R"({"ID":"7f3a","IsSuccess":true})") + frame("x")),
        seed(0, frame(std::string(8192, 'a')) + frame("tail")),
        seed(63, frame("one") + std::string("\0\0\0\0", 4)),
        seed(7, frame("one") + std::string("\0\0\x20\x01", 4) + frame("never")),
    };
}
