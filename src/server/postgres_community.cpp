/*
 * Keeps in one database what several services share: a single row with the keys, and named texts
 * with the time of their change. Plain reads go through Read, which answers from memory while the
 * notices say that its copy holds. Join and ChangeKeys skip that copy and read the row under a
 * lock, since they decide by what it holds now. Changes are announced under the same key that Read
 * keeps them by, so the two must stay in step.
 */
#include <map>
#include <mutex>

#include "engine/storage/crypto.h"
#include "server/community.h"
#include "server/postgres_connection.h"
#include "server/postgres_notices.h"

namespace tarnwick {
namespace {

using postgres::Notices;
using postgres::Pool;
using postgres::Rows;

// The digest is kept under this key and the keys themselves under it with " whole" added, since
// Read holds one result a key. ChangeKeys has to announce both.
constexpr const char* kKeysKey = "community:keys";
constexpr const char* kOtherKeys =
    "the services on this database have other keys: copy keys.json from one of their data folders into this one's";

std::string TextKey(const std::string& name) { return "community:text:" + name; }

/// The community in the database of the store. What it reads it keeps while no service says that it changed, and a
/// second at most, so that the moderators' lists and the keys cost no trip to the database at each call.
class PostgresCommunity final : public Community {
public:
    explicit PostgresCommunity(const std::string& address) : pool(address, kConnections), notices(address, kFresh) {
        notices.AwaitListening(kListening);
    }

    std::string Join(const std::string& keys) override {
        const std::string digest = Crypto::Sha256Hex(keys);
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            connection->Query(
                "INSERT INTO community (one, keys_digest, keys) VALUES (1, $1, $2) ON CONFLICT DO NOTHING",
                {digest, keys});
            // The insert did nothing if the row was there, so this reads whichever keys came
            // first. The lock makes a ChangeKeys running meanwhile wait, or be waited for.
            const Rows kept = connection->Query("SELECT keys_digest, keys, replaced FROM community FOR UPDATE");
            if (kept.Text(0, 0) == digest) {
                // A community that began before its keys were kept in it.
                if (kept.Text(0, 1).empty()) connection->Query("UPDATE community SET keys = $1", {keys});
                return keys;
            }
            // A service that still has replaced keys is given the present ones. The spaces around
            // both sides match whole digests: in "aa bb", "bb" is found and "b" is not.
            if (!kept.Text(0, 1).empty() && (" " + kept.Text(0, 2) + " ").find(" " + digest + " ") != std::string::npos)
                return kept.Text(0, 1);
            throw std::runtime_error(kOtherKeys);
        });
    }

    std::string KeysDigest() override { return Read(kKeysKey, "SELECT keys_digest FROM community").content; }
    std::string Keys() override { return Read(kKeysKey + std::string(" whole"), "SELECT keys FROM community").content; }

    void ChangeKeys(const std::string& current, const std::string& replacement) override {
        auto connection = pool.Take();
        connection->InTransaction([&] {
            const Rows kept = connection->Query("SELECT keys_digest FROM community FOR UPDATE");
            // Of two services that replace the same keys, the second finds the first one's digest
            // here and throws, so neither change is silently lost.
            if (kept.Empty() || kept.Text(0, 0) != Crypto::Sha256Hex(current)) throw std::runtime_error(kOtherKeys);
            // The right-hand sides see the row as it was, so the outgoing digest joins the list:
            // after A, B and C in turn, it holds "A B". trim drops the leading space of the first
            // replacement.
            connection->Query(
                "UPDATE community SET keys_digest = $1, keys = $2, replaced = trim(replaced || ' ' || keys_digest)",
                {Crypto::Sha256Hex(replacement), replacement});
            // Told as the change commits, by whatever process makes it.
            connection->Query(
                "SELECT pg_notify($1, $2), pg_notify($1, $3)",
                {std::string(Notices::kChannel), std::string(kKeysKey), kKeysKey + std::string(" whole")});
        });
    }

    std::optional<Text> ReadText(const std::string& name) override {
        Text text = Read(TextKey(name), "SELECT content, changed FROM community_texts WHERE name = $1", name);
        // A changed of 0 stands for no row, so a text must be written with another time to be
        // found.
        if (text.changed == 0) return std::nullopt;
        return text;
    }

    void WriteText(const std::string& name, const Text& text) override {
        auto connection = pool.Take();
        // The later change wins whatever order the writes arrive in; one with an equal or older
        // time leaves the row alone.
        connection->Query(
            "INSERT INTO community_texts AS t (name, content, changed) VALUES ($1, $2, $3) ON CONFLICT (name) DO "
            "UPDATE SET content = excluded.content, changed = excluded.changed WHERE t.changed < excluded.changed",
            {name, text.content, text.changed});
        notices.Changed(TextKey(name));
    }

private:
    static constexpr std::size_t kConnections = 2;
    static constexpr std::chrono::milliseconds kFresh{1000};
    static constexpr std::chrono::seconds kListening{10};

    struct Kept {
        Text text;
        Notices::Stamp stamp;
    };

    /// The first row's first column, and its second as a number if it has one; what was read last while it holds.
    Text Read(const std::string& key, const std::string& sql, const std::string& value = "") {
        {
            // Held for the map alone and not during the query, so a slow database does not block
            // readers whose copy holds. Two callers may then both query the same key.
            const std::lock_guard lock(mutex);
            if (const auto found = kept.find(key); found != kept.end() && notices.Holds(key, found->second.stamp)) {
                return found->second.text;
            }
        }
        // Taken before the query, so that a change arriving while it runs makes the result stale
        // instead of going unnoticed.
        const Notices::Stamp stamp = notices.Before(key);
        auto connection = pool.Take();
        const Rows rows = value.empty() ? connection->Query(sql) : connection->Query(sql, {value});
        Text text;
        if (!rows.Empty()) {
            text.content = rows.Text(0, 0);
            if (PQnfields(rows.Result()) > 1) text.changed = rows.Number(0, 1);
        }
        const std::lock_guard lock(mutex);
        // An empty result is kept too, so asking again for a text that does not exist costs no
        // trip while the stamp holds.
        kept.insert_or_assign(key, Kept{text, stamp});
        return text;
    }

    Pool pool;
    Notices notices;
    std::mutex mutex;  // guards the one below
    std::map<std::string, Kept> kept;
};

}  // namespace

std::unique_ptr<Community> OpenPostgresCommunity(const std::string& address) {
    return std::make_unique<PostgresCommunity>(address);
}

}  // namespace tarnwick
