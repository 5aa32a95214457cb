#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/connection_threads.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

TEST(ConnectionThreads, EveryConnectionAtOnceHasAThreadAndIdleOnesEndDownToTheLeast) {
    ConnectionThreads threads(2, 64, 50ms);
    // Twenty connections that each hold their thread until all of them have one: with the least two alone, the
    // first two would wait for ever.
    std::mutex mutex;
    std::condition_variable all;
    int started = 0;
    std::atomic<int> finished = 0;
    for (int connection = 0; connection < 20; ++connection) {
        threads.enqueue([&] {
            std::unique_lock lock(mutex);
            ++started;
            all.notify_all();
            all.wait_for(lock, 20s, [&] { return started == 20; });
            if (started == 20) ++finished;
        });
    }
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         finished < 20 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(finished, 20);
    EXPECT_GE(threads.Threads(), 20u);
    for (const auto end = std::chrono::steady_clock::now() + 20s;
         threads.Threads() > 2 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(threads.Threads(), 2u);

    // Past the most, connections wait for a thread, and are all served in the end; so is what was queued at the end.
    ConnectionThreads few(1, 3);
    std::atomic<int> served = 0;
    for (int connection = 0; connection < 30; ++connection) {
        few.enqueue([&] {
            std::this_thread::sleep_for(1ms);
            ++served;
        });
    }
    few.shutdown();
    EXPECT_EQ(served, 30);
}

}  // namespace
}  // namespace tarnwick
