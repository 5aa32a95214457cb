#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace tarnwick {

/// Lends a fixed set of things (the store's reading connections) to threads in the order in which they asked. A
/// thread that finds them all lent waits, and is handed the next one given back before anybody who asks later.
/// With a lock on each thing instead, a newcomer trying the locks took a freed one while the thread that had waited
/// for it was still waking, and under a crowd of two hundred callers a wait came to seconds.
template <class T>
class FairPool {
public:
    /// Before the first Take.
    void Add(T& thing) { idle.push_back(&thing); }

    T& Take() {
        std::unique_lock lock(mutex);
        if (queue.empty() && !idle.empty()) {
            T* thing = idle.back();
            idle.pop_back();
            return *thing;
        }
        Waiter mine;
        queue.push_back(&mine);
        mine.handed.wait(lock, [&mine] { return mine.thing != nullptr; });
        return *mine.thing;
    }

    void Give(T& thing) {
        const std::lock_guard lock(mutex);
        if (queue.empty()) {
            idle.push_back(&thing);
            return;
        }
        Waiter* first = queue.front();
        queue.pop_front();
        first->thing = &thing;
        // Under the lock: once the waiter sees what it was handed it returns, and its condition variable is gone.
        first->handed.notify_one();
    }

    /// How many threads wait for a thing.
    std::size_t Waiting() const {
        const std::lock_guard lock(mutex);
        return queue.size();
    }

private:
    struct Waiter {
        T* thing = nullptr;
        std::condition_variable handed;
    };
    mutable std::mutex mutex;  // guards the two below
    std::vector<T*> idle;
    std::deque<Waiter*> queue;
};

/// Lets so many threads at once into a stretch of work, and the others in the order in which they came, each as one
/// before it leaves. Those that wait sleep, so a crowd of one kind of call keeps no more of the machine's cores
/// busy than that, and the other calls find cores free.
class FairTurns {
    struct Token {};

public:
    explicit FairTurns(std::size_t count) : turns(count) {
        for (Token& turn : turns) pool.Add(turn);
    }

    class Turn {
    public:
        explicit Turn(FairTurns& turns) : turns(turns), mine(turns.pool.Take()) {}
        ~Turn() { turns.pool.Give(mine); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        FairTurns& turns;
        Token& mine;
    };

private:
    std::vector<Token> turns;
    FairPool<Token> pool;
};

}  // namespace tarnwick
