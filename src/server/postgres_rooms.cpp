/*
 * Keeps the rooms as rows of one table, with the columns that queries select, count or order by
 * beside a JSON text of the rest. A RoomRecord goes out through Write and comes back through Read,
 * which must agree on the names and forms of the JSON fields. Add takes a lock common to all
 * additions, Change locks only the row it rewrites, and the other calls are single statements.
 * Codes pass through Code on their way into a query, so callers may give them in any case.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/crypto.h"
#include "server/postgres_connection.h"
#include "server/room_store.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;
using postgres::Connection;
using postgres::Pool;
using postgres::Rows;

// Held through each transaction that adds a room, so that the counts it checks stay true until it commits.
constexpr const char* kAdditionLock = "7353726110002";

/// Codes are typed in any case and kept in capitals.
std::string Code(std::string uuid) {
    // Only a to z are changed, whatever the locale: "ab-1f" becomes "AB-1F", and a code already in
    // capitals stays as it is.
    for (char& c : uuid) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return uuid;
}

/// All of a room but the columns: its code, number, owner and holder.
std::string Write(const RoomRecord& room) {
    const RoomView& view = room.view;
    // Properties as pairs, since their order is the host's.
    Json properties = Json::array();
    // Each property becomes a two-element array, ["key", "value"], which Read takes apart by
    // position.
    for (const auto& [key, value] : view.properties) properties.push_back({key, value});
    // Stays null in the text for a room without a host, and Read then leaves `room.host` unset.
    Json host = nullptr;
    if (room.host) host = {{"name", room.host->name}, {"ip", room.host->ip}, {"port", room.host->port}};
    // Begun as an object, so that a room without wrong passwords holds {} rather than null.
    Json tries = Json::object();
    for (const auto& [player, times] : room.wrongPasswords) tries[player] = times;
    // A new field belongs here and in Read. The `replace` handler at the end puts a replacement
    // character where a text is not valid UTF-8; the default handler would throw, and the room
    // could not be written.
    return Json{{"profileId", view.profileId},
                {"regionId", view.regionId},
                {"nameSpace", view.nameSpace},
                {"name", view.name},
                {"visibility", view.visibility},
                {"maxPlayers", view.maxPlayers},
                {"properties", properties},
                {"hasPassword", view.hasPassword},
                {"allocated", view.allocated},
                {"players", view.players},
                {"host", host},
                {"salt", room.salt},
                {"passwordDigest", room.passwordDigest},
                {"createdAt", room.createdAt},
                {"hostHeardAt", room.hostHeardAt},
                {"entered", room.entered},
                {"wrongPasswords", tries},
                {"ownerAddress", view.ownerAddress},
                {"roomWrongPasswords", room.roomWrongPasswords},
                {"lastWrongPassword", room.lastWrongPassword},
                {"lockedUntil", room.lockedUntil}}
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A row of (code, number, owner_id, holder, record).
RoomRecord Read(const Rows& rows, int row) {
    // Parsing throws on a text that is not JSON, and `at` throws on a field that is not there, so
    // a damaged record fails the call rather than giving a half-filled room.
    const Json kept = Json::parse(rows.Text(row, 4));
    RoomRecord room;
    RoomView& view = room.view;
    view.uuid = rows.Text(row, 0);
    view.number = static_cast<std::uint32_t>(rows.Number(row, 1));
    view.ownerId = rows.Text(row, 2);
    room.holder = rows.Text(row, 3);
    view.profileId = kept.at("profileId");
    view.regionId = kept.at("regionId");
    view.nameSpace = kept.at("nameSpace");
    view.name = kept.at("name");
    view.visibility = kept.at("visibility");
    view.maxPlayers = kept.at("maxPlayers");
    for (const Json& pair : kept.at("properties")) view.properties[pair.at(0)] = pair.at(1);
    view.hasPassword = kept.at("hasPassword");
    view.allocated = kept.at("allocated");
    view.players = kept.at("players").get<std::vector<std::string>>();
    if (const Json& host = kept.at("host"); !host.is_null())
        room.host = {host.at("name"), host.at("ip"), host.at("port")};
    room.salt = kept.at("salt");
    room.passwordDigest = kept.at("passwordDigest");
    room.createdAt = kept.at("createdAt");
    room.hostHeardAt = kept.at("hostHeardAt");
    room.entered = kept.at("entered");
    for (const auto& [player, times] : kept.at("wrongPasswords").items()) {
        room.wrongPasswords[player] = times.get<std::deque<double>>();
    }
    // Rooms that an earlier version wrote lack these.
    view.ownerAddress = kept.value("ownerAddress", "");
    room.roomWrongPasswords = kept.value("roomWrongPasswords", 0);
    room.lastWrongPassword = kept.value("lastWrongPassword", 0.0);
    room.lockedUntil = kept.value("lockedUntil", 0.0);
    return room;
}

// Read takes these columns by position, so their order here and the indexes there must change
// together.
constexpr const char* kColumns = "SELECT code, number, owner_id, holder, record FROM rooms";

/// The rooms in the database that the services share, so that each reads what another wrote the moment it is
/// committed. Nothing of them is kept in memory.
class PostgresRooms final : public RoomStore {
public:
    // The first service to come stores its digest and later ones leave it alone, so reading it
    // back tells whether the keys agree. The `community` table must be there already: the upgrades
    // in BringUpToDate make it, and this constructor does not run them.
    PostgresRooms(const std::string& address, const std::string& keys) : pool(address, kConnections) {
        auto connection = pool.Take();
        const std::string digest = Crypto::Sha256Hex(keys);
        connection->Query("INSERT INTO community (one, keys_digest) VALUES (1, $1) ON CONFLICT (one) DO NOTHING",
                          {digest});
        if (connection->Query("SELECT keys_digest FROM community").Text(0, 0) != digest) {
            throw std::runtime_error(
                "the services on this database have other keys: copy keys.json from one of their data folders into "
                "this one's");
        }
    }

    // Where several limits are reached, the owner's is answered first, then the address's, then
    // the holder's. `room` is touched only once the row is in, so a refusal leaves the caller's
    // record as it was.
    Addition Add(RoomRecord& room, const Limits& most) override {
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            // Without the lock, two additions could both count one room below a limit and both go
            // in. It is let go when the transaction ends.
            connection->Query(std::string("SELECT pg_advisory_xact_lock(") + kAdditionLock + ")");
            // Rooms are few, so the address is read from each record.
            const Rows counts = connection->Query(
                "SELECT (SELECT count(*) FROM rooms WHERE owner_id = $1), (SELECT count(*) FROM rooms WHERE holder = "
                "$2), (SELECT count(*) FROM rooms WHERE record::jsonb ->> 'ownerAddress' = $3)",
                {room.view.ownerId, room.holder, room.view.ownerAddress});
            // True once the limit is reached, since the new room would come on top: with a limit
            // of 3, a count of 2 passes and 3 is refused.
            const auto atMost = [](std::int64_t count, std::size_t most) {
                return count >= static_cast<std::int64_t>(most);
            };
            if (atMost(counts.Number(0, 0), most.forOwner)) return Addition::OwnerHoldsMost;
            if (atMost(counts.Number(0, 2), most.forAddress)) return Addition::AddressHoldsMost;
            if (atMost(counts.Number(0, 1), most.forHolder)) return Addition::HolderHoldsMost;
            const Rows made = connection->Query(
                "INSERT INTO rooms (code, owner_id, holder, record) VALUES ($1, $2, $3, $4) "
                "ON CONFLICT (code) DO NOTHING RETURNING number",
                {Code(room.view.uuid), room.view.ownerId, room.holder, Write(room)});
            // No row comes back when the code was there already. The attempt has still drawn a
            // number from the sequence, so room numbers may have gaps.
            if (made.Empty()) return Addition::CodeTaken;
            room.view.uuid = Code(room.view.uuid);
            room.view.number = static_cast<std::uint32_t>(made.Number(0, 0));
            return Addition::Made;
        });
    }

    // FOR UPDATE holds the row from the read to the commit, so a second change of the same room
    // waits and then starts from the result of this one. `change` runs while the row is locked, so
    // a slow one holds up others who want to change that room.
    bool Change(const std::string& uuid, const std::function<void(RoomRecord&)>& change) override {
        auto connection = pool.Take();
        return connection->InTransaction([&] {
            const Rows found = connection->Query(std::string(kColumns) + " WHERE code = $1 FOR UPDATE", {Code(uuid)});
            if (found.Empty()) return false;
            RoomRecord room = Read(found, 0);
            change(room);
            // Only the record is written: code, number, owner and holder keep the values that Add
            // gave them.
            connection->Query("UPDATE rooms SET record = $2 WHERE code = $1", {room.view.uuid, Write(room)});
            return true;
        });
    }

    std::optional<RoomRecord> Find(const std::string& uuid) override {
        auto connection = pool.Take();
        const Rows found = connection->Query(std::string(kColumns) + " WHERE code = $1", {Code(uuid)});
        if (found.Empty()) return std::nullopt;
        return Read(found, 0);
    }

    std::vector<RoomRecord> All() override {
        auto connection = pool.Take();
        const Rows found = connection->Query(std::string(kColumns) + " ORDER BY number");
        std::vector<RoomRecord> rooms;
        for (int row = 0; row < found.Count(); ++row) rooms.push_back(Read(found, row));
        return rooms;
    }

    // Of two removals of the same room, only the one that deleted the row answers true.
    bool Remove(const std::string& uuid) override {
        auto connection = pool.Take();
        return connection->Query("DELETE FROM rooms WHERE code = $1", {Code(uuid)}).Changed() > 0;
    }

    bool Shared() const override { return true; }

private:
    // Room calls are few beside the other services'; the rest wait for one.
    static constexpr std::size_t kConnections = 8;

    Pool pool;
};

}  // namespace

std::unique_ptr<RoomStore> OpenPostgresRoomStore(const std::string& address, const std::string& keys) {
    return std::make_unique<PostgresRooms>(address, keys);
}

}  // namespace tarnwick
