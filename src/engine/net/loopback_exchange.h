#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/net/http.h"

namespace tarnwick {

/// One plain HTTP/1.1 request to a server on this machine, and its answer, over a socket of its own. A dedicated host
/// speaks only to its scheduler and its room service, both on loopback, so with this it never maps the transfer
/// library, which serves every other address (see engine/net/curl_on_demand.cpp).
class LoopbackExchange {
public:
    /// True for "http://127.0.0.1:PORT" and "http://localhost:PORT", with or without a path.
    static bool Serves(std::string_view url);

    explicit LoopbackExchange(const HttpRequest& request);
    ~LoopbackExchange();
    LoopbackExchange(const LoopbackExchange&) = delete;
    LoopbackExchange& operator=(const LoopbackExchange&) = delete;

    /// Connects, writes and reads what it can, waiting at most `waitMs` for the socket. True once the exchange has
    /// ended, with an answer, an error or at its deadline.
    bool Advance(int waitMs);
    /// Milliseconds left before the deadline.
    int RemainingMs() const;
    /// The answer, once Advance has said it ended.
    HttpResponse Finish();

private:
    enum class Step { Connecting, Writing, Reading, Done };

    void Fail(std::string reason, bool timedOut = false);
    void Read();
    /// Once the whole answer is in, or the server has closed: reads it, or fails.
    void TakeAnswer(bool closed);

    int socket = -1;
    Step step = Step::Connecting;
    std::chrono::steady_clock::time_point deadline;
    std::size_t maxAnswerBytes;
    std::string outgoing;
    std::size_t written = 0;
    std::string incoming;
    HttpResponse response;
};

}  // namespace tarnwick
