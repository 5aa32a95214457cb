#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {

/// The threads of an HTTP server, each serving one connection while its requests come. A request that waits long
/// (a post until its group is on the disk, a room until its host is up) or a client that sends its request slowly
/// would otherwise keep a thread from the connections waiting behind it: so there is a thread for every connection
/// being served at once, up to `most`, made as they come; a thread that has had nothing to do for a while ends,
/// down to `least`. Between requests a connection is watched without a thread (KeptConnections).
class ConnectionThreads final : public httplib::TaskQueue {
public:
    ConnectionThreads(std::size_t least, std::size_t most, std::chrono::milliseconds idle = std::chrono::seconds(10))
        : least(least), most(most), idleEnd(idle) {
        const std::lock_guard lock(mutex);
        while (threads.size() < least) Add();
    }
    ~ConnectionThreads() override { shutdown(); }
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    void enqueue(std::function<void()> job) override {
        {
            const std::lock_guard lock(mutex);
            JoinEnded();
            jobs.push_back(std::move(job));
            if (waiting < jobs.size() && threads.size() < most) Add();
        }
        wake.notify_one();
    }

    void shutdown() override {
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
            stopping = true;
        }
        wake.notify_all();
        // Only this thread changes the list now: the workers end without touching it.
        for (auto& [id, thread] : threads) thread.join();
        threads.clear();
    }

    /// How many threads there are now.
    std::size_t Threads() {
        const std::lock_guard lock(mutex);
        JoinEnded();
        return threads.size() - ended.size();
    }

private:
    // Under the lock.
    void Add() {
        std::thread thread([this] { Work(); });
        const std::thread::id id = thread.get_id();
        threads.emplace(id, std::move(thread));
    }

    // Under the lock: a thread that said it ends has let go of the lock for good, so it is joined at once.
    void JoinEnded() {
        for (const std::thread::id id : ended) {
            const auto found = threads.find(id);
            found->second.join();
            threads.erase(found);
        }
        ended.clear();
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            ++waiting;
            const bool woken = wake.wait_for(lock, idleEnd, [this] { return stopping || !jobs.empty(); });
            --waiting;
            if (!jobs.empty()) {
                std::function<void()> job = std::move(jobs.front());
                jobs.pop_front();
                lock.unlock();
                job();
                lock.lock();
                continue;
            }
            if (stopping) return;
            if (!woken && threads.size() - ended.size() > least) {
                ended.push_back(std::this_thread::get_id());
                return;
            }
        }
    }

    const std::size_t least;
    const std::size_t most;
    const std::chrono::milliseconds idleEnd;
    std::mutex mutex;  // guards everything below
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::map<std::thread::id, std::thread> threads;
    std::vector<std::thread::id> ended;
    std::size_t waiting = 0;
    bool stopping = false;
};

}  // namespace tarnwick
