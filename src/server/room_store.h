#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "server/room_host.h"

namespace tarnwick {

using RoomProperties = OrderedMap<std::string, std::string>;

/// What a room's creator asks for. `ownerId` is the account that signed the request.
struct RoomRequest {
    std::string profileId;
    std::string regionId;
    std::string nameSpace;
    std::string name;
    std::string visibility;
    std::string ownerId;
    /// Where the creator's request came from (an IPv6 address as its /64), which holds no more than its share of
    /// the rooms.
    std::string ownerAddress;
    std::uint32_t maxPlayers = 0;
    RoomProperties properties;
};

/// As much of a room as one caller may know.
struct RoomView : RoomRequest {
    std::uint32_t number = 0;
    std::string uuid;
    bool hasPassword = false;
    bool allocated = false;
    std::vector<std::string> players;
    std::optional<HostAddress> host;
    std::string ticket;
};

/// A room as the service keeps it. The host's credential is not among it: the service derives it from the room's
/// salt and a key of its own, so whoever reads the rooms' store cannot speak for a host or hand out tickets.
struct RoomRecord {
    /// Its `host` and `ticket` stay empty: they are for the one caller who may see them.
    RoomView view;
    /// Where its host listens, once one was had.
    std::optional<HostAddress> host;
    std::string salt;
    std::string passwordDigest;
    /// The service that asked for its host, against whose rooms it counts.
    std::string holder;
    /// Seconds of the service's clock.
    double createdAt = 0;
    double hostHeardAt = 0;
    bool entered = false;
    /// By account: when its latest wrong passwords were tried.
    std::map<std::string, std::deque<double>> wrongPasswords;
    /// Over every account and address: the wrong passwords tried since guessing last paused, the latest's time,
    /// and until when nobody but the owner is let in with a password.
    int roomWrongPasswords = 0;
    double lastWrongPassword = 0;
    double lockedUntil = 0;
};

/// Where the rooms are kept: in the memory of one service, or in a database that several services share. Safe on
/// any thread; codes are matched in any case. A failure of the database throws std::runtime_error.
class RoomStore {
public:
    virtual ~RoomStore() = default;

    enum class Addition { Made, CodeTaken, OwnerHoldsMost, AddressHoldsMost, HolderHoldsMost };
    struct Limits {
        std::size_t forOwner = 0;
        std::size_t forAddress = 0;
        std::size_t forHolder = 0;
    };
    /// Keeps the new room and gives it the next number, unless its code is taken, or its owner, its owner's
    /// address or its holder holds as many rooms already as `most` allows. The counts and the insert are one step,
    /// so that creates sent at once, through one service or several, cannot pass the limits together.
    virtual Addition Add(RoomRecord& room, const Limits& most) = 0;
    /// Runs `change` on the room as it is now and keeps what it leaves, as one step against every other change:
    /// false, with no call, when there is no such room. An exception from `change` keeps nothing.
    virtual bool Change(const std::string& uuid, const std::function<void(RoomRecord&)>& change) = 0;
    virtual std::optional<RoomRecord> Find(const std::string& uuid) = 0;
    /// In the order they were made.
    virtual std::vector<RoomRecord> All() = 0;
    /// False when it was gone already.
    virtual bool Remove(const std::string& uuid) = 0;
    /// Whether other services keep their rooms here too: then a room outlives the service that made it.
    virtual bool Shared() const = 0;
};

/// The rooms of one service, gone with it.
std::unique_ptr<RoomStore> MemoryRoomStore();
/// The rooms in the PostgreSQL database of the store (OpenPostgresStore, which must have opened it first and
/// brought its tables up to date), shared by every service on it. The services of one community share their keys:
/// the first to open the database leaves a digest of `keys` there, and one with other keys is refused.
std::unique_ptr<RoomStore> OpenPostgresRoomStore(const std::string& address, const std::string& keys);

}  // namespace tarnwick
