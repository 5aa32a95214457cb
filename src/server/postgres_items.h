#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/postgres_connection.h"
#include "server/postgres_notices.h"
#include "server/search_answers.h"
#include "server/store.h"

namespace tarnwick::postgres {

/// The shared levels as a player reads them: one level, a search, and the lists of one player. Each answer is one
/// statement, so it sees one state of the database and leaves no session waiting inside a transaction. Searches
/// read on connections of their own, so that however many arrive at once, the service's other reads do not wait
/// for them; and their answers are kept, each page until what its order reads (a level, and the counts that the
/// order sorts by) or what a search matches changes in any service, a search's count of matches until what it matches
/// changes.
class ItemReads {
public:
    /// `freshness` as the notices' own: how long an answer is kept at most.
    ItemReads(const std::string& address, Notices& notices, std::chrono::milliseconds freshness);

    std::optional<Store::Item> Find(Pool& pool, const std::string& id);
    std::shared_ptr<const Store::Page> Search(const Store::Search& search, int page, int perPage);
    /// The newest first of the levels that the condition (a WHERE clause on `items`, its values bound) picks.
    static Store::Page List(Pool& pool, const std::string& where, std::vector<Value> values, int page, int perPage);

    /// After a commit that changed a level's likes, or its subscriptions.
    void ChangedLikes();
    void ChangedSubscriptions();
    /// After a commit that changed which levels a search matches: a name, properties, a time, or a publication.
    void ChangedMatches();

private:
    /// When a page or a count was read: after so many changes, in which span of time (of `freshness` for a page).
    /// What was read in one state serves every search of that state or an earlier one.
    struct State {
        std::uint64_t changes = 0;
        std::uint64_t all = 0;
        std::int64_t span = 0;
        bool operator>=(const State& other) const {
            return changes >= other.changes && all >= other.all && span >= other.span;
        }
    };

    Store::Page Read(const Store::Search& search, int page, int perPage);
    std::int64_t CountMatches(Connection& connection, const Store::Search& search, const std::string& where,
                              const std::vector<Value>& values);

    Pool searchPool;
    Notices& notices;
    std::chrono::milliseconds freshness;
    store_caches::KeptSearches<State> pages;
    store_caches::KeptSearches<State, std::int64_t> totals;
};

}  // namespace tarnwick::postgres
