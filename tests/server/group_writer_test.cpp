#include "server/group_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

/// A write of a caller: the group that wrote it, and whether that group's sync had ended when the caller was let go.
struct Asked {
    int caller = 0;
    int group = 0;
    bool synced = false;
};

TEST(GroupWriterTest, EachCallerReturnsOnlyOnceItsWholeGroupIsSynced) {
    constexpr int kCallers = 16;
    constexpr int kWrites = 30;
    std::mutex mutex;  // guards the two below
    int groups = 0;
    std::vector<int> order;  // the callers' writes in the order they were written
    std::atomic<int> syncedGroups = 0;
    GroupWriter<Asked> writer([&](const std::vector<Asked*>& group) {
        int number = 0;
        {
            const std::lock_guard lock(mutex);
            number = ++groups;
            for (Asked* each : group) order.push_back(each->caller);
        }
        for (Asked* each : group) each->group = number;
        // A sync that takes its time, so that callers gather behind it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        syncedGroups = number;
    });

    std::atomic<int> early = 0;
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
        callers.emplace_back([&, caller] {
            for (int write = 0; write < kWrites; ++write) {
                Asked mine{.caller = caller};
                writer.Write(mine);
                if (mine.group == 0 || syncedGroups < mine.group) ++early;
            }
        });
    }
    callers.clear();

    EXPECT_EQ(early, 0) << "callers let go before their group was synced";
    EXPECT_EQ(order.size(), std::size_t{kCallers * kWrites});
    // Callers that wait together share a sync: far fewer groups than writes.
    EXPECT_LT(groups, kCallers * kWrites / 3);
}

}  // namespace
}  // namespace tarnwick
