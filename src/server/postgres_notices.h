#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>

namespace tarnwick::postgres {

/// What tells the services that share a database when one of them has changed something that the others keep in
/// memory. A change is named by a key ("board:" and a level's id, say); each service hears the others' on a
/// connection that listens, and tells its own from a thread of its own, after the change has committed, so that no
/// write waits for it. What a service keeps is good while nothing named by its key has changed since it was read,
/// the service has listened all the while, and it is younger than `freshness`, which bounds how late another
/// service's change shows when a notice is lost (a service that dies between its commit and its notice).
class Notices {
public:
    using Clock = std::chrono::steady_clock;
    /// The channel of the notices, for one told inside a transaction (`pg_notify`), which goes when it commits.
    static constexpr const char* kChannel = "tarnwick_changes";

    Notices(std::string address, std::chrono::milliseconds freshness);
    ~Notices();
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    /// Taken before a read of what a key names begins; what the read found may be kept with it.
    struct Stamp {
        std::uint64_t key = 0;
        std::uint64_t all = 0;
        Clock::time_point read;
        bool listening = false;
    };
    Stamp Before(const std::string& key);
    /// The same for what two keys name: its `key` is the sum of theirs, which grows once either changes.
    Stamp Before(const std::string& key, const std::string& also);
    /// Whether what was read after `stamp` still holds.
    bool Holds(const std::string& key, const Stamp& stamp);
    /// Whether nothing that the key names has changed for `quiet`: a key that changes all the time is not worth
    /// reading whole.
    bool Quiet(const std::string& key, Clock::duration quiet);

    /// After a change of this service has committed, and before it is acknowledged: what this service keeps of the
    /// key is stale from now on, and the other services are told.
    void Changed(const std::string& key);
    /// The same for everything that any key names.
    void ChangedAll();

    /// Whether the listening connection is up and listening.
    bool Listening();
    /// Waits until it is, for so long at most; answers whether it is.
    bool AwaitListening(std::chrono::milliseconds most);

private:
    struct Generation {
        std::uint64_t number = 0;
        Clock::time_point changed;
    };

    void Heard(const std::string& key);
    void Listen();
    void Tell();
    /// Waits up to `time`, or until the object is going.
    void Pause(std::chrono::milliseconds time);

    const std::string address;
    const std::chrono::milliseconds freshness;

    std::mutex mutex;  // guards everything below but the threads
    std::unordered_map<std::string, Generation> generations;
    std::uint64_t all = 1;
    bool listening = false;
    std::set<std::string> untold;
    bool stopping = false;
    std::condition_variable wake;
    int stopSignal = -1;  // readable once the object is going, to wake the listener

    std::thread listener;
    std::thread teller;
};

}  // namespace tarnwick::postgres
