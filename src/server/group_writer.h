#pragma once

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tarnwick {

/// Writes small items that many threads ask for at once in groups, on a thread of its own: each group holds what
/// was asked for while the one before was being written, so one commit serves the whole group. With a way to sync
/// the log, a group is committed without a sync and the log is synced from threads of their own, so the writer
/// starts the next group at once and several syncs may be in flight; a group is done once a sync that began after
/// its commit ended has ended. Without one, a group is done once written. A caller is woken once, with the rest of
/// its group, when its group is done.
template <class Item>
class GroupWriter {
public:
    /// Writes a whole group, in the order asked. Whatever it answers each item, it answers before it returns.
    using WriteGroup = std::function<void(const std::vector<Item*>&)>;
    /// Makes everything committed so far durable; false when it could not.
    using SyncLog = std::function<bool()>;
    /// Tells each item of groups whose sync failed that it may be lost.
    using Unsynced = std::function<void(const std::vector<Item*>&)>;

    explicit GroupWriter(WriteGroup writeGroup, SyncLog syncLog = {}, Unsynced unsynced = {}, int syncers = 2)
        : writeGroup(std::move(writeGroup)), syncLog(std::move(syncLog)), unsynced(std::move(unsynced)) {
        writer = std::thread([this] { Run(); });
        if (this->syncLog) {
            for (int each = 0; each < syncers; ++each) syncing.emplace_back([this] { Sync(); });
        }
    }
    /// Writes and syncs what was asked for first.
    ~GroupWriter() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        asked.notify_one();
        writer.join();
        {
            const std::lock_guard lock(mutex);
            writerGone = true;
        }
        committed.notify_all();
        for (std::thread& each : syncing) each.join();
    }
    GroupWriter(const GroupWriter&) = delete;
    GroupWriter& operator=(const GroupWriter&) = delete;

    /// Returns once the group that holds the item is done.
    void Write(Item& item) {
        std::uint32_t group = 0;
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(&item);
            group = gathering;
        }
        asked.notify_one();
        AwaitDone(group);
    }

    /// The number of the last group whose commit may have begun. A reader that reads it after its reading has
    /// seen everything that group and those before it committed, and nothing later.
    std::uint32_t Begun() const { return begun.load(std::memory_order_acquire); }

    /// Returns once the group numbered and all before it are done.
    void AwaitDone(std::uint32_t group) {
        // Groups are numbered in the order they are written, and the numbers wrap around; a slot holds the
        // number of the last group done among those that share it.
        std::atomic<std::uint32_t>& slot = done[group % kSlots];
        for (std::uint32_t seen = slot.load(std::memory_order_acquire); Before(seen, group);
             seen = slot.load(std::memory_order_acquire)) {
            if (!Before(doneThrough.load(std::memory_order_acquire), group)) return;
            Sleep(slot, seen);
        }
    }

private:
    static bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            asked.wait(lock, [this] { return !waiting.empty() || stopping; });
            if (waiting.empty()) return;
            std::vector<Item*> group = std::exchange(waiting, {});
            const std::uint32_t number = gathering++;
            // Before the commit begins, so that a reader who may see it knows to wait for it.
            begun.store(number, std::memory_order_release);
            lock.unlock();
            writeGroup(group);
            lock.lock();
            if (!syncLog) {
                MarkDone(number);
                continue;
            }
            inFlight.push_back({number, std::move(group)});
            committedThrough = number;
            committed.notify_one();
        }
    }

    void Sync() {
        std::unique_lock lock(mutex);
        while (true) {
            committed.wait(lock, [this] { return Before(syncedFor, committedThrough) || writerGone; });
            if (!Before(syncedFor, committedThrough)) return;
            // Every group up to here has committed, so a sync that begins now holds them all.
            const std::uint32_t target = committedThrough;
            syncedFor = target;
            lock.unlock();
            const bool synced = !failed && syncLog();
            lock.lock();
            // A sync that fails may have lost what any earlier one was to hold, and one after it may not say so
            // (the system tells of a lost write once): nothing is told it is kept from then on.
            if (!synced) failed = true;
            std::vector<Item*> lost;
            while (!inFlight.empty() && !Before(target, inFlight.front().number)) {
                if (failed) lost.insert(lost.end(), inFlight.front().items.begin(), inFlight.front().items.end());
                inFlight.pop_front();
            }
            if (!lost.empty()) unsynced(lost);
            // Another sync, begun later, may have finished first.
            if (Before(doneThrough.load(), target)) {
                for (std::uint32_t number = doneThrough.load() + 1; !Before(target, number); ++number) MarkDone(number);
            }
        }
    }

    void MarkDone(std::uint32_t number) {
        doneThrough.store(number, std::memory_order_release);
        done[number % kSlots].store(number, std::memory_order_release);
        WakeAll(done[number % kSlots]);
    }

    // A caller sleeps at once while its group is written: a group takes a sync, far longer than any spin. The
    // standard library's wait spins first and gives its core away a few times over, which under a crowd of posts
    // came to some ten thousand needless trips into the scheduler a second. Linux's own wait on the number does not.
    static void Sleep(std::atomic<std::uint32_t>& number, std::uint32_t seen) {
        static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
        syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&number), FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
    }
    static void WakeAll(std::atomic<std::uint32_t>& number) {
        syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&number), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
    }

    // Callers of groups that share a slot wake together; more slots than groups in flight keep that rare.
    static constexpr std::uint32_t kSlots = 16;
    struct Group {
        std::uint32_t number;
        std::vector<Item*> items;
    };

    WriteGroup writeGroup;
    SyncLog syncLog;
    Unsynced unsynced;
    std::mutex mutex;  // guards everything below up to the slots
    std::condition_variable asked;
    std::condition_variable committed;
    std::vector<Item*> waiting;
    std::uint32_t gathering = 1;  // the number of the group that callers join now
    std::deque<Group> inFlight;   // committed, and not yet synced
    std::uint32_t committedThrough = 0;
    std::uint32_t syncedFor = 0;  // the group that the last sync begun holds
    bool failed = false;
    bool stopping = false;
    bool writerGone = false;
    std::atomic<std::uint32_t> begun = 0;
    /// Every group up to this one is done.
    std::atomic<std::uint32_t> doneThrough = 0;
    std::array<std::atomic<std::uint32_t>, kSlots> done{};
    std::thread writer;
    std::vector<std::thread> syncing;
};

}  // namespace tarnwick
