#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

/// Everything the services keep across restarts. Narrow on purpose, so that another database can stand in for the
/// file that one machine keeps. Safe on any thread; a failure of the database throws std::runtime_error.
class Store {
public:
    virtual ~Store() = default;

    /// Whether `token` is this player's: the first call for an id keeps a salted digest of its token, later ones must
    /// match it.
    virtual bool AdmitPlayer(const std::string& userId, const std::string& token) = 0;

    struct Counters {
        std::int64_t share = 0;
        std::int64_t success = 0;
        std::int64_t attempt = 0;
    };
    /// Adds one to each named counter of a level ("share", "success" or "attempt") in one transaction, and answers
    /// what they then hold. With no names it only reads.
    virtual Counters CountLevel(const std::string& mapId, const std::vector<std::string>& increments) = 0;

    /// A time board keeps each player's lowest value, a points board the highest.
    enum class Board { Time, Points };
    struct Entry {
        std::string userId;
        std::string nickname;
        std::int64_t value = 0;
    };
    /// Keeps the value if it is the player's best on that board, and the nickname in any case.
    virtual void Post(Board board, const std::string& mapId, const Entry& entry) = 0;

    struct Standing {
        std::vector<Entry> leaders;  // best first
        int rank = -1;               // the player's own, from 1; -1 without an entry
        std::int64_t value = 0;
    };
    virtual Standing Read(Board board, const std::string& mapId, const std::string& userId, int leaders) = 0;
};

/// The store in one SQLite file of the data folder, written ahead and synced in full.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace tarnwick
