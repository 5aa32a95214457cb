#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "server/background_server.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval timeout{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

void Send(int socket, const std::string& text) {
    ASSERT_EQ(send(socket, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
}

/// Reads until `answers` whole answers (each ends in its body, "hello N") have come, or the connection ends.
std::string Receive(int socket, int answers) {
    std::string got;
    char chunk[4096];
    auto count = [&got] {
        int found = 0;
        for (std::size_t at = got.find("hello "); at != std::string::npos; at = got.find("hello ", at + 1)) ++found;
        return found;
    };
    while (count() < answers) {
        const ssize_t read = recv(socket, chunk, sizeof chunk, 0);
        if (read <= 0) break;
        got.append(chunk, static_cast<std::size_t>(read));
    }
    return got;
}

/// Whether the condition holds within ten seconds: a worker parks its connection just after its answer is out.
template <class Condition>
bool Eventually(Condition condition) {
    for (const auto end = std::chrono::steady_clock::now() + 10s; !condition();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool Ended(int socket) {
    char byte = 0;
    return recv(socket, &byte, 1, 0) == 0;
}

TEST(BackgroundServer, AConnectionBetweenRequestsHoldsNoThreadAndIsEndedWhenQuiet) {
    BackgroundServer server(1);
    server.set_keep_alive_timeout(1);
    const int port = server.Bind("127.0.0.1", 0);
    server.Get(R"(/hello/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("hello " + request.matches[1].str(), "text/plain");
    });
    server.Start();
    auto request = [](int number) { return "GET /hello/" + std::to_string(number) + " HTTP/1.1\r\nHost: x\r\n\r\n"; };

    // Each client keeps its connection, and forty of them waiting hold no thread.
    std::vector<int> clients;
    for (int number = 0; number < 40; ++number) {
        clients.push_back(Connect(port));
        Send(clients.back(), request(number));
        const std::string answer = Receive(clients.back(), 1);
        ASSERT_NE(answer.find("hello " + std::to_string(number)), std::string::npos) << answer;
        EXPECT_EQ(answer.find("Connection: close"), std::string::npos) << answer;
    }
    EXPECT_TRUE(Eventually([&server] { return server.KeptOpen() == 40; })) << server.KeptOpen();
    EXPECT_LT(server.Threads(), 10u);

    // Each is served again when its next request comes; two requests sent at once are both answered, in order.
    for (int number = 0; number < 40; ++number) {
        Send(clients[number], request(100 + number));
        EXPECT_NE(Receive(clients[number], 1).find("hello " + std::to_string(100 + number)), std::string::npos);
    }
    Send(clients[0], request(7) + request(8));
    const std::string both = Receive(clients[0], 2);
    EXPECT_LT(both.find("hello 7"), both.find("hello 8")) << both;
    EXPECT_NE(both.find("hello 8"), std::string::npos) << both;

    // One that says it closes is closed after its answer; the others are ended once quiet for a second.
    Send(clients[1], "GET /hello/9 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_NE(Receive(clients[1], 1).find("hello 9"), std::string::npos);
    EXPECT_TRUE(Ended(clients[1]));
    EXPECT_TRUE(Eventually([&server] { return server.KeptOpen() == 0; })) << server.KeptOpen();
    EXPECT_TRUE(Ended(clients[2]));
    for (const int client : clients) close(client);
}

}  // namespace
}  // namespace tarnwick
