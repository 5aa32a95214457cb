#include "server/fair_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

/// Until the condition holds, or a while that no healthy run comes near.
template <class Condition>
bool Eventually(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(FairPoolTest, WaitersAreHandedWhatComesBackInTheOrderTheyCameAndBeforeAnybodyLater) {
    std::array<int, 2> things{10, 20};
    FairPool<int> pool;
    for (int& thing : things) pool.Add(thing);
    int& first = pool.Take();
    int& second = pool.Take();
    EXPECT_NE(&first, &second);

    // Three waiters, queued one after another; each keeps what it is handed until told to give it back. And a
    // latecomer, ready to ask the moment something comes back.
    constexpr int kWaiters = 3;
    std::array<std::atomic<int*>, kWaiters> handed{};
    std::array<std::atomic<bool>, kWaiters> giveBack{};
    std::atomic<bool> go = false;
    std::atomic<int*> latecomer = nullptr;
    std::vector<std::jthread> waiters;
    std::jthread late;
    // Should the order be wrong, whoever still waits is let go before the threads are joined.
    std::array<int, kWaiters + 1> spares{};
    const auto release = [&](void*) {
        go = true;
        for (auto& flag : giveBack) flag = true;
        for (int& spare : spares) pool.Give(spare);
    };
    const std::unique_ptr<void, decltype(release)> releaseAtEnd(&spares, release);
    for (int waiter = 0; waiter < kWaiters; ++waiter) {
        waiters.emplace_back([&, waiter] {
            int& mine = pool.Take();
            handed[waiter] = &mine;
            while (!giveBack[waiter]) std::this_thread::sleep_for(1ms);
            pool.Give(mine);
        });
        ASSERT_TRUE(Eventually([&] { return pool.Waiting() == static_cast<std::size_t>(waiter) + 1; }));
    }

    // What comes back goes to the longest waiter, even while it is still waking and the latecomer asks.
    late = std::jthread([&] {
        while (!go) {
        }
        latecomer = &pool.Take();
    });
    pool.Give(first);
    go = true;
    ASSERT_TRUE(Eventually([&] { return handed[0] != nullptr; }));
    EXPECT_EQ(handed[0], &first);
    ASSERT_TRUE(Eventually([&] { return pool.Waiting() == 3; }));  // the other two and the latecomer
    EXPECT_EQ(latecomer, nullptr);

    pool.Give(second);
    ASSERT_TRUE(Eventually([&] { return handed[1] != nullptr; }));
    EXPECT_EQ(handed[1], &second);
    EXPECT_EQ(handed[2], nullptr);

    giveBack[0] = true;
    ASSERT_TRUE(Eventually([&] { return handed[2] != nullptr; }));
    EXPECT_EQ(handed[2], &first);
    EXPECT_EQ(latecomer, nullptr);

    giveBack[1] = true;
    ASSERT_TRUE(Eventually([&] { return latecomer != nullptr; }));
    EXPECT_EQ(latecomer, &second);
    giveBack[2] = true;
    waiters.clear();
    late.join();
    pool.Give(*latecomer);

    // With nobody waiting, both are to be had again without a wait.
    int& again = pool.Take();
    int& andAgain = pool.Take();
    EXPECT_NE(&again, &andAgain);
    EXPECT_EQ(pool.Waiting(), 0u);
}

TEST(FairTurnsTest, NoMoreThanItsTurnsAreTakenAtOnceAndEveryCallerHasOne) {
    constexpr int kTurns = 3;
    constexpr int kCallers = 16;
    constexpr int kCalls = 50;
    FairTurns turns(kTurns);
    std::atomic<int> inside = 0;
    std::atomic<int> most = 0;
    std::atomic<int> served = 0;
    {
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < kCallers; ++caller) {
            callers.emplace_back([&] {
                for (int call = 0; call < kCalls; ++call) {
                    const FairTurns::Turn turn(turns);
                    const int now = ++inside;
                    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                    std::this_thread::yield();
                    --inside;
                    ++served;
                }
            });
        }
    }
    EXPECT_EQ(served, kCallers * kCalls);
    EXPECT_LE(most, kTurns);
    EXPECT_GE(most, 1);
}

}  // namespace
}  // namespace tarnwick
