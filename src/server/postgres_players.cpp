/*
 * Signs in an id that the caller did not find: under one advisory lock it looks the id up again,
 * and checks the token if an account is there. Otherwise it drops newcomers older than the window,
 * tests the two limits on those left, and writes the newcomer and player rows in the same
 * transaction.
 */
#include "server/postgres_players.h"

#include <algorithm>

#include "engine/storage/crypto.h"
#include "server/store_rows.h"

namespace tarnwick::postgres {
namespace {

// Held through each transaction that makes an account, so that the newcomers it counts stay true until it commits.
constexpr const char* kNewcomersLock = "7353726110003";

}  // namespace

Store::Admission SignInNewcomer(Connection& connection, const std::string& userId, const std::string& token,
                                const Store::Newcomers& newcomers) {
    using Outcome = Store::Admission::Outcome;
    const std::string salt = Crypto::RandomToken();
    return connection.InTransaction([&]() -> Store::Admission {
        connection.Query(std::string("SELECT pg_advisory_xact_lock(") + kNewcomersLock + ")");
        // Another service may have made the account since the caller looked.
        const Rows kept = connection.Query("SELECT salt, token_digest FROM players WHERE user_id = $1", {userId});
        if (!kept.Empty()) {
            const bool right = store_rows::TokenMatches(kept.Text(0, 0), kept.Text(0, 1), token);
            return {right ? Outcome::Known : Outcome::WrongToken};
        }
        // With now 1000 and a window of 600, `since` is 400: a row made at 400 goes, one made at
        // 401 still counts.
        const std::int64_t since = newcomers.now - newcomers.windowSeconds;
        connection.Query("DELETE FROM newcomers WHERE created <= $1", {since});
        const Rows counts = connection.Query(
            "SELECT (SELECT count(*) FROM newcomers WHERE address = $1), "
            "(SELECT coalesce(min(created), 0) FROM newcomers WHERE address = $1), "
            "(SELECT count(*) FROM newcomers), (SELECT coalesce(min(created), 0) FROM newcomers)",
            {newcomers.address});
        if (counts.Number(0, 0) >= newcomers.perAddress) {
            // The seconds until the oldest counted row leaves the window: made at 450 with `since`
            // 400, that is 50. A limit of 0 refuses with no rows, where the minimum falls to 0, so
            // the answer is held to at least 1.
            return {Outcome::AddressFull, std::max<std::int64_t>(1, counts.Number(0, 1) - since)};
        }
        if (counts.Number(0, 2) >= newcomers.inAll) {
            return {Outcome::AllFull, std::max<std::int64_t>(1, counts.Number(0, 3) - since)};
        }
        connection.Query("INSERT INTO newcomers (address, created) VALUES ($1, $2)",
                         {newcomers.address, newcomers.now});
        connection.Query("INSERT INTO players (user_id, salt, token_digest, created) VALUES ($1, $2, $3, $4)",
                         {userId, salt, Crypto::Sha256Hex(salt + token), newcomers.now});
        return {Outcome::Made};
    });
}

}  // namespace tarnwick::postgres
