#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <netinet/in.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "server/host_ports.h"

namespace tarnwick {
namespace {

// A range of the tests' own, far from the hosts' and from the ports that the system hands out.
constexpr int kFirst = 31000;
constexpr int kLast = 31007;

TEST(HostPort, NoTwoClaimsOnOneMachineShareAPortAndOneLetGoIsFreeAgain) {
    // A port that something binds already is never handed out.
    const int bound = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(kFirst + 3)};
    ASSERT_EQ(bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // Another service on this machine holds one more: a process of its own.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        const HostPort held = HostPort::Claim(kFirst, kLast);
        const int number = held.Number();
        [[maybe_unused]] const ssize_t written = write(ready[1], &number, sizeof number);
        pause();
        _exit(0);
    }
    int othersPort = 0;
    ASSERT_EQ(read(ready[0], &othersPort, sizeof othersPort), static_cast<ssize_t>(sizeof othersPort));

    std::vector<std::optional<HostPort>> claims;
    std::set<int> numbers{kFirst + 3, othersPort};
    for (int count = 0; count < kLast - kFirst - 1; ++count) {
        claims.push_back(HostPort::Claim(kFirst, kLast));
        EXPECT_TRUE(numbers.insert(claims.back()->Number()).second) << claims.back()->Number();
    }
    EXPECT_THROW(HostPort::Claim(kFirst, kLast), std::runtime_error);

    // What a claim lets go, and what a service that ended held, are free again.
    const int released = claims.front()->Number();
    claims.front().reset();
    EXPECT_EQ(HostPort::Claim(kFirst, kLast).Number(), released);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(HostPort::Claim(kFirst, kLast).Number(), othersPort);
    close(bound);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
}  // namespace tarnwick
