#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick {

/// A certificate for 127.0.0.1 that signs itself, made for one test.
struct LoopbackCertificate {
    explicit LoopbackCertificate(const std::filesystem::path& folder);
    std::string certificate;  // PEM; also the authority that a client trusts
    std::string key;
};

/// An HTTPS server on loopback that answers every request from a script, and keeps what it was sent.
class FakeRelayService {
public:
    struct Answer {
        int status = 200;
        std::string contentType = "application/x-protobuf";
        std::string body;
    };
    struct Seen {
        std::string method, path, contentType, body, host;
    };
    using Script = std::function<Answer(const Seen&)>;

    FakeRelayService(const LoopbackCertificate& certificate, Script script);
    ~FakeRelayService();

    std::vector<Seen> Requests() const;
    int port = 0;

private:
    struct Server;
    std::unique_ptr<Server> server;
    Script script;
    mutable std::mutex mutex;
    std::vector<Seen> seen;
    std::thread thread;
};

/// A relay server that speaks the framed exchange on loopback: each message a 4-byte big-endian length and its bytes.
/// It serves one connection at a time, in the way that `behaviour` says.
class FakeRelayServer {
public:
    /// Given the first frame that came (or nothing when none did) and the socket, it may send frames and return.
    /// The connection closes when it returns, unless `holdOpen` is set.
    using Behaviour = std::function<void(const std::string* frame, int socket)>;

    explicit FakeRelayServer(Behaviour behaviour, bool holdOpen = false);
    ~FakeRelayServer();

    static void SendFrame(int socket, const std::string& bytes);
    /// Writes a length without any bytes behind it.
    static void SendLength(int socket, std::uint32_t length);

    int port = 0;
    std::atomic<int> connections = 0;

private:
    void Serve();

    Behaviour behaviour;
    bool holdOpen;
    int listener = -1;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace tarnwick
