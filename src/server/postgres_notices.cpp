/*
 * Keeps a count of changes per key, plus one for everything, so that a reader can tell whether an
 * answer it kept still holds. A change made here raises its key's count at once and queues the
 * key; one thread sends the queued keys through the database with pg_notify, and another listens
 * on the same channel and raises the counts for what it hears. Callers and both threads share the
 * counts, the queue and the flags under one mutex. A reader must take its stamp before it reads:
 * one taken afterwards could cover a change that the read missed.
 */
#include "server/postgres_notices.h"

#include <libpq-fe.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "server/postgres_connection.h"

namespace tarnwick::postgres {
namespace {

// The key of a notice that names everything.
constexpr const char* kEverything = "*";
// A generation per key: past so many, all of them start over, as a change of everything.
constexpr std::size_t kMostKeys = 65536;
// Between tries to reach a database that does not answer, a pause that grows with each failure up to the longest.
constexpr std::chrono::milliseconds kFirstRetry{100};
constexpr std::chrono::milliseconds kLongestRetry{5000};

// A pause of zero means that the last try succeeded. From there the pauses run 100, 200, 400, 800,
// 1600 and 3200 ms, then stay at 5000, since 6400 is cut to the longest.
std::chrono::milliseconds Longer(std::chrono::milliseconds pause) {
    return pause.count() == 0 ? kFirstRetry : std::min(pause * 2, kLongestRetry);
}

}  // namespace

Notices::Notices(std::string address, std::chrono::milliseconds freshness)
    : address(std::move(address)), freshness(freshness) {
    // The listener sleeps in poll, which a condition variable cannot end, so the stop reaches it
    // as a descriptor that becomes readable.
    stopSignal = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopSignal < 0) throw std::runtime_error("cannot make the notices' signal");
    listener = std::thread([this] { Listen(); });
    teller = std::thread([this] { Tell(); });
}

Notices::~Notices() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stopSignal, &one, sizeof one);
    // Both threads are joined before the descriptor closes, as the listener may still be polling
    // it.
    listener.join();
    teller.join();
    close(stopSignal);
}

Notices::Stamp Notices::Before(const std::string& key) {
    const std::lock_guard lock(mutex);
    const auto found = generations.find(key);
    return {found == generations.end() ? 0 : found->second.number, all, Clock::now(), listening};
}

Notices::Stamp Notices::Before(const std::string& key, const std::string& also) {
    const std::lock_guard lock(mutex);
    // Counts only grow while `all` stays the same, so a change to either key changes the sum: 3
    // and 4 give 7, and one more change gives 8.
    std::uint64_t sum = 0;
    for (const std::string* each : {&key, &also}) {
        if (const auto found = generations.find(*each); found != generations.end()) sum += found->second.number;
    }
    return {sum, all, Clock::now(), listening};
}

bool Notices::Holds(const std::string& key, const Stamp& stamp) {
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(mutex);
    // The stamp must come from the Before that takes one key, because a sum of two would be
    // compared here with a single count. An age equal to the freshness is already too old.
    if (!stamp.listening || !listening || stamp.all != all || now - stamp.read >= freshness) return false;
    const auto found = generations.find(key);
    return (found == generations.end() ? 0 : found->second.number) == stamp.key;
}

bool Notices::Quiet(const std::string& key, Clock::duration quiet) {
    const std::lock_guard lock(mutex);
    const auto found = generations.find(key);
    return found == generations.end() || Clock::now() - found->second.changed >= quiet;
}

void Notices::Changed(const std::string& key) {
    // Counted here first, so that this service's next stamp shows the change without waiting for
    // the notice to come back from the database. When it does come back, the count rises again,
    // which costs at most another read.
    Heard(key);
    {
        const std::lock_guard lock(mutex);
        untold.insert(key);
    }
    wake.notify_all();
}

void Notices::ChangedAll() { Changed(kEverything); }

bool Notices::Listening() {
    const std::lock_guard lock(mutex);
    return listening;
}

bool Notices::AwaitListening(std::chrono::milliseconds most) {
    std::unique_lock lock(mutex);
    return wake.wait_for(lock, most, [this] { return listening || stopping; }) && listening;
}

void Notices::Heard(const std::string& key) {
    const std::lock_guard lock(mutex);
    if (key == kEverything || generations.size() >= kMostKeys) {
        // What a stamp holds of the keys is then worth nothing: a new generation of everything outlives them.
        generations.clear();
        ++all;
        return;
    }
    Generation& generation = generations[key];
    ++generation.number;
    generation.changed = Clock::now();
}

void Notices::Pause(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex);
    // Changed wakes this wait too, but only stopping ends it early, so new changes do not shorten
    // the pause between tries.
    wake.wait_for(lock, time, [this] { return stopping; });
}

void Notices::Listen() {
    std::chrono::milliseconds pause{0};
    while (true) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
        }
        // Declared inside the loop, so the old session is closed before the next round opens
        // another.
        std::unique_ptr<PGconn, FinishConnection> connection;
        std::string failure;
        try {
            connection = Open(address);
            if (PQresultStatus(
                    Rows(PQexec(connection.get(), (std::string("LISTEN ") + Notices::kChannel).c_str())).Result()) !=
                PGRES_COMMAND_OK) {
                failure = "the database did not listen: " + OneLine(PQerrorMessage(connection.get()));
            }
        } catch (const StoreAway& away) {
            failure = away.reason;
        }
        if (!failure.empty()) {
            // Said once for each time that the database goes away; the store's own calls say it too.
            if (pause.count() == 0)
                Log::Warning("The store cannot listen for the other services' changes: {}", failure);
            pause = Longer(pause);
            Pause(pause);
            continue;
        }
        if (pause.count() != 0) Log::Info("The store hears the other services' changes again");
        pause = std::chrono::milliseconds{0};
        {
            // Whatever changed while nobody listened.
            const std::lock_guard lock(mutex);
            // Done after LISTEN has succeeded: a change committed earlier is covered by the new
            // `all`, a later one arrives as a notice. Clearing first would leave a gap between the
            // two.
            generations.clear();
            ++all;
            listening = true;
        }
        wake.notify_all();
        while (true) {
            std::array<pollfd, 2> waiting{{{PQsocket(connection.get()), POLLIN, 0}, {stopSignal, POLLIN, 0}}};
            poll(waiting.data(), waiting.size(), -1);
            // The signal is never read, so it stays readable; the outer loop then finds `stopping`
            // set and returns.
            if (waiting[1].revents != 0) break;
            if (!PQconsumeInput(connection.get())) break;
            while (PGnotify* notice = PQnotifies(connection.get())) {
                Heard(notice->extra);
                PQfreemem(notice);
            }
        }
        {
            const std::lock_guard lock(mutex);
            listening = false;
            // From here on notices may be lost, so stamps taken while listening must stop
            // matching.
            ++all;
        }
    }
}

void Notices::Tell() {
    std::optional<Connection> connection;
    std::chrono::milliseconds pause{0};
    while (true) {
        std::set<std::string> keys;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !untold.empty(); });
            if (stopping) return;
            // Takes the whole queue at once, so that the lock is not held during the database call
            // and Changed need not wait for it.
            keys.swap(untold);
        }
        try {
            if (!connection) {
                connection.emplace(address);
                // A notice is told after the change it names is on the disk; it need not wait for its own.
                connection->Query("SET synchronous_commit = off");
            }
            // One notice for everything makes those for single keys needless.
            if (keys.contains(kEverything)) keys = {kEverything};
            connection->Query(
                std::string("SELECT pg_notify('") + Notices::kChannel + "', key) FROM unnest($1::text[]) AS key",
                {TextArray(keys)});
            pause = std::chrono::milliseconds{0};
        } catch (const std::exception& failure) {
            // Told once the database answers again; meanwhile the others see the change once what they keep of it
            // is older than its freshness.
            if (pause.count() == 0) {
                const auto* away = dynamic_cast<const StoreAway*>(&failure);
                Log::Warning("The store could not tell the other services of its changes: {}",
                             OneLine(away ? away->reason : failure.what()));
            }
            {
                const std::lock_guard lock(mutex);
                // Joins the keys queued since the swap; one that is in both sets is still told
                // once.
                untold.merge(keys);
            }
            // A Connection does not mend itself, so the next round makes a new one.
            connection.reset();
            pause = Longer(pause);
            Pause(pause);
        }
    }
}

}  // namespace tarnwick::postgres
