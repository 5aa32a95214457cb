/*
 * Drives the HTTP client against a plain loopback socket whose answers are scripted byte by byte.
 * The fixture opens the listener and keeps its address in `url`. Exchange sends a request, runs
 * frames until the peer has read it whole, answers, closes the connection and runs frames again
 * until the call is done. Client and peer share one thread there, so the peer's sockets must not
 * block. SendAndWait holds up its caller, so the test that needs an answer from it puts the peer
 * on a thread.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A peer that answers with the very bytes that a test gives it, on the test's own thread.
class HttpClient : public EngineTest {
public:
    HttpClient() {
        // The port is left at zero, so the system picks a free one and getsockname reads it back
        // for `url`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 8);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~HttpClient() override {
        // A test that closes the listener itself sets it to -1, so that it is not closed twice.
        if (listener >= 0) close(listener);
    }

    // Gives up after 10000 rounds, at least ten seconds, and returns without a failure. Callers
    // have to check afterwards that what they waited for has happened.
    void RunUntilReally(const std::function<bool()>& done) {
        for (int round = 0; round < 10000 && !done(); ++round) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Keeps what was asked in `received`.
    HttpResponse Exchange(const HttpRequest& request, const std::string& answer, Http::Callback onDone = {}) {
        const auto call = Http::Send(request, std::move(onDone));
        int connection = -1;
        received.clear();
        RunUntilReally([&] {
            // Until the client connects this stays -1, and the read below then just fails and adds
            // nothing. The accepted socket needs its own non-blocking flag, since on Linux it does
            // not take the listener's.
            if (connection < 0) connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            std::array<char, 4096> buffer;
            const ssize_t count = read(connection, buffer.data(), buffer.size());
            if (count > 0) received.append(buffer.data(), count);
            // The request is complete once the blank line and the whole body have arrived. With an
            // empty body the blank line alone ends it.
            return received.ends_with("\r\n\r\n" + request.body);
        });
        // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test program
        // with SIGPIPE.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        // Closing is part of the answer: it ends a body that has no Content-Length and cuts short
        // one that promised more.
        close(connection);
        RunUntilReally([&] { return call->done; });
        return call->response;
    }

    // Initialised before the constructor's body runs, which binds it.
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string url;
    std::string received;
};

TEST_F(HttpClient, SendsExactlyWhatItWasGiven) {
    // The length is given because the text holds a NUL, where a plain literal would end. The bytes
    // are one for the letter, one NUL and three of UTF-8, hence the Content-Length of 5 below.
    const std::string body("a\0中", 5);
    const auto response = Exchange({.method = "PUT",
                                    .url = url + "rooms?" + Http::EncodeFields({{"name", "a b&中"}, {"n", ""}}),
                                    .headers = {{"X-Name", "Ann\r\nX-Admin: yes"}},
                                    .body = body},
                                   "HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_THAT(received, testing::StartsWith("PUT /rooms?name=a%20b%26%E4%B8%AD&n= HTTP/1.1\r\n"));
    EXPECT_THAT(received, HasSubstr("Content-Length: 5\r\n"));
    EXPECT_THAT(received, Not(HasSubstr("Content-Type")));
    // The line break inside the X-Name value must not start a header line of its own.
    EXPECT_THAT(received, Not(HasSubstr("\nX-Admin")));
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "ok");

    Exchange({.method = "POST", .url = url, .headers = {{"Content-Type", "application/json"}}}, "");
    EXPECT_THAT(received, HasSubstr("Content-Type: application/json\r\n"));
}

TEST_F(HttpClient, ErrorStatusesAndBrokenAnswersAreFailures) {
    const auto missing = Exchange({.url = url}, "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "gone");

    // Nine bytes are promised and three arrive before the close, so the whole answer counts as
    // failed and the status is 0, not 200.
    EXPECT_EQ(Exchange({.url = url}, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut").status, 0);
    // Without a length the body runs until the close, and its 8 bytes exceed the limit of 3.
    EXPECT_EQ(Exchange({.url = url, .maxAnswerBytes = 3}, "HTTP/1.1 200 OK\r\n\r\ntoo long").status, 0);
    EXPECT_THAT(Http::SendAndWait({.url = "file://" + dataFolder.string()}).error, HasSubstr("Unsupported protocol"));
}

// A server on this machine is spoken to over a socket of the client's own, which reads what the library would.
TEST_F(HttpClient, ReadsEveryShapeOfAnswerFromAServerOnThisMachine) {
    // Status 0 stands for an answer that could not be read, and the loop below expects an error
    // text in just those cases. In the chunked answer, chunks of 2 and 3 bytes join into "hello"
    // and the extension after the semicolon is dropped.
    const struct {
        std::string answer;
        int status;
        std::string body;
        std::string type;
    } answers[] = {
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nhi", 200,
         "hi", "text/plain"},
        {"HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n2\r\nhe\r\n3;x=1\r\nllo\r\n0\r\n\r\n", 200, "hello", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokAND MORE", 200, "ok", ""},
        {"HTTP/1.0 204 No Content\r\n\r\n", 204, "", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhe", 0, "", ""},  // closed within a chunk
        {"HTTP/1.1 200 OK\r\nContent-Length: x\r\n\r\n", 0, "", ""},
        {"SSH-2.0-x\r\n\r\n", 0, "", ""},
        {"", 0, "", ""},
    };
    for (const auto& [answer, status, body, type] : answers) {
        const HttpResponse response = Exchange({.url = url + "?q"}, answer);
        EXPECT_EQ(response.status, status) << answer;
        EXPECT_EQ(response.body, body) << answer;
        EXPECT_EQ(response.contentType, type) << answer;
        EXPECT_EQ(response.error.empty(), status != 0) << answer;
    }
    // `received` still holds the request of the last exchange.
    EXPECT_THAT(received, testing::StartsWith("GET /?q HTTP/1.1\r\nHost: 127.0.0.1:"));

    // Waiting, on another thread, as a server does.
    std::thread peer([this] {
        // The listener does not block, so accept is repeated until the client connects. The
        // accepted socket does block, so one read waits for the request.
        int connection = -1;
        while (connection < 0) connection = accept4(listener, nullptr, nullptr, 0);
        std::array<char, 4096> buffer;
        (void)read(connection, buffer.data(), buffer.size());
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nsync";
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    });
    const HttpResponse waited = Http::SendAndWait({.url = url});
    peer.join();
    EXPECT_EQ(waited.body, "sync");

    // With the listener gone, the connection is refused at once. The test tells this apart from a
    // timeout.
    close(listener);
    listener = -1;
    const HttpResponse refused = Http::SendAndWait({.url = url, .timeout = 5});
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.timedOut);
    EXPECT_THAT(refused.error, HasSubstr("connect"));
}

TEST_F(HttpClient, ASilentPeerTimesOutWhileFramesGoOn) {
    bool cancelledWasCalled = false;
    // Nobody accepts these connections, but the system completes them from the listen queue, so
    // the client connects and then waits for an answer that never comes.
    const auto cancelled = Http::Send({.url = url, .timeout = 0.05f}, [&](auto&) { cancelledWasCalled = true; });
    const auto call = Http::Send({.url = url, .timeout = 0.2f});
    RunFrames();
    EXPECT_FALSE(call->done);
    // This call's 0.05 s limit passes well before the other's 0.2 s, yet its callback must stay
    // silent, and neither call may remain pending.
    cancelled->cancelled = true;

    RunUntilReally([&] { return call->done; });
    EXPECT_TRUE(call->response.timedOut);
    EXPECT_FALSE(cancelledWasCalled);
    EXPECT_EQ(Http::PendingCount(), 0U);
}

TEST_F(HttpClient, ACallbackMaySendAgainAndMayThrow) {
    std::shared_ptr<HttpCall> second;
    // The callback starts a new call while its own is being finished, and then throws. Exchange
    // must still return, and the second call must still run to its end.
    Exchange({.url = url}, "HTTP/1.1 200 OK\r\n\r\n", [&](auto&) {
        second = Http::Send({.url = "not a url"});
        throw std::runtime_error("oops");
    });
    ExpectCaught();
    ASSERT_TRUE(second);
    RunUntilReally([&] { return second->done; });
    EXPECT_TRUE(second->done);
    EXPECT_FALSE(second->response.Ok());
}

}  // namespace
}  // namespace tarnwick
