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
    bool lost = false;  // told that its sync failed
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

/// A writer whose commits leave the log to syncs of its own threads: what each sync could hold, and what callers
/// were told.
struct DeferredSyncs {
    explicit DeferredSyncs(int failingSync = 0) : failingSync(failingSync) {}

    void Commit(const std::vector<Asked*>& group) {
        const int number = ++committed;
        for (Asked* each : group) each->group = number;
    }
    bool Sync() {
        // Whatever was committed when the sync began is what it holds.
        const int holds = committed;
        const int inFlight = ++syncing;
        for (int most = mostInFlight; inFlight > most && !mostInFlight.compare_exchange_weak(most, inFlight);) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --syncing;
        if (++syncs == failingSync) return false;
        for (int through = syncedThrough; holds > through && !syncedThrough.compare_exchange_weak(through, holds);) {
        }
        return true;
    }

    const int failingSync;
    std::atomic<int> committed = 0;
    std::atomic<int> syncedThrough = 0;  // every group up to it is in a sync that ended well
    std::atomic<int> syncs = 0;
    std::atomic<int> syncing = 0;
    std::atomic<int> mostInFlight = 0;
};

TEST(GroupWriterTest, AGroupIsDoneOnlyOnceASyncBegunAfterItsCommitHasEndedWell) {
    // A sync that fails tells its groups and every later one that they may be lost, since the system tells of a
    // lost write only once; nobody is told that a write is kept that no good sync held.
    for (const int failingSync : {0, 5}) {
        SCOPED_TRACE(failingSync);
        constexpr int kCallers = 16;
        constexpr int kWrites = 30;
        DeferredSyncs log(failingSync);
        std::atomic<int> early = 0;
        std::atomic<int> lost = 0;
        std::atomic<int> keptAfterALoss = 0;
        {
            GroupWriter<Asked> writer([&](const std::vector<Asked*>& group) { log.Commit(group); },
                                      [&] { return log.Sync(); },
                                      [&](const std::vector<Asked*>& group) {
                                          for (Asked* each : group) each->lost = true;
                                      });
            std::vector<std::jthread> callers;
            for (int caller = 0; caller < kCallers; ++caller) {
                callers.emplace_back([&, caller] {
                    bool sawALoss = false;
                    for (int write = 0; write < kWrites; ++write) {
                        Asked mine{.caller = caller};
                        writer.Write(mine);
                        if (mine.lost) {
                            ++lost;
                            sawALoss = true;
                        } else {
                            if (sawALoss) ++keptAfterALoss;
                            if (mine.group == 0 || log.syncedThrough < mine.group) ++early;
                        }
                    }
                });
            }
        }
        EXPECT_EQ(early, 0) << "callers told their write was kept before a sync that held it had ended";
        EXPECT_EQ(keptAfterALoss, 0);
        if (failingSync == 0) {
            EXPECT_EQ(lost, 0);
            // The writer commits the next group while a sync is under way, and starts its sync beside it.
            EXPECT_GE(log.mostInFlight, 2);
        } else {
            EXPECT_GT(lost, 0);
        }
    }
}

}  // namespace
}  // namespace tarnwick
