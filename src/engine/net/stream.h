#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tarnwick {

/// A byte stream to a server, plain or over TLS, that never blocks a frame: it connects, writes and reads in `Poll`.
/// For servers that speak a protocol of their own over a socket, such as a chat.
class Stream {
public:
    struct Options {
        std::string host;
        int port = 0;
        bool tls = false;
        float connectTimeout = 10;  // seconds
        std::string caFile{};       // PEM, for a server with an authority of its own
    };

    enum class State : std::uint8_t { Connecting, Open, Closed };

    explicit Stream(const Options& options);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Advances the connection, writes what waits and reads what has come. Main thread only.
    State Poll();
    State GetState() const { return state; }

    /// Kept until the stream is open, then written as fast as the socket takes it. Nothing once closed.
    void Send(std::string_view bytes);
    /// What has come since the last call.
    std::string TakeReceived();

    /// Why the stream closed; empty while it is up, or when the server closed it.
    const std::string& Error() const { return error; }

    std::uint64_t BytesSent() const { return bytesSent; }
    std::uint64_t BytesReceived() const { return bytesReceived; }

private:
    void Close(std::string reason);
    void Transfer();

    struct Handles;
    std::unique_ptr<Handles> handles;
    State state = State::Connecting;
    std::string outgoing;
    std::string incoming;
    std::string error;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
};

}  // namespace tarnwick
