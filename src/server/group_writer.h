#pragma once

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tarnwick {

/// Writes small items that many threads ask for at once in groups, on a thread of its own: each group holds what
/// was asked for while the one before was being written, so one sync serves the whole group. The next group starts
/// as soon as the last is written, and a caller is woken once, with the rest of its group, when its group is done.
/// Where the callers took turns to write and woke all at every group's end, each group waited for the next writer
/// to wake and for the callers of the group still being gathered, who woke only to sleep again.
template <class Item>
class GroupWriter {
public:
    /// Writes a whole group, in the order asked. Whatever it answers each item, it answers before it returns.
    using WriteGroup = std::function<void(const std::vector<Item*>&)>;

    explicit GroupWriter(WriteGroup writeGroup) : writeGroup(std::move(writeGroup)), thread([this] { Run(); }) {}
    /// Writes what was asked for first.
    ~GroupWriter() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        asked.notify_one();
        thread.join();
    }
    GroupWriter(const GroupWriter&) = delete;
    GroupWriter& operator=(const GroupWriter&) = delete;

    /// Returns once the group that holds the item has been written.
    void Write(Item& item) {
        std::uint32_t group = 0;
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(&item);
            group = gathering;
        }
        asked.notify_one();
        // Groups are numbered in the order they are written, and the numbers wrap around.
        std::atomic<std::uint32_t>& done = written[group % 2];
        for (std::uint32_t seen = done.load(std::memory_order_acquire); static_cast<std::int32_t>(seen - group) < 0;
             seen = done.load(std::memory_order_acquire)) {
            Sleep(done, seen);
        }
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            asked.wait(lock, [this] { return !waiting.empty() || stopping; });
            if (waiting.empty()) return;
            const std::vector<Item*> group = std::exchange(waiting, {});
            const std::uint32_t number = gathering++;
            lock.unlock();
            writeGroup(group);
            // The groups of one parity are never waited for at once: the next of this one is gathered only once
            // the group in between has been taken, so only this group's callers wake.
            written[number % 2].store(number, std::memory_order_release);
            WakeAll(written[number % 2]);
            lock.lock();
        }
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

    WriteGroup writeGroup;
    std::mutex mutex;  // guards the three below
    std::condition_variable asked;
    std::vector<Item*> waiting;
    std::uint32_t gathering = 1;  // the number of the group that callers join now
    bool stopping = false;
    /// The number of the last group written, of the even and the odd numbers apart.
    std::array<std::atomic<std::uint32_t>, 2> written{0, 0};
    std::thread thread;  // last, so that it starts once all the above are made
};

}  // namespace tarnwick
