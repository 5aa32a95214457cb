#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "server/refusal.h"
#include "server/room_host.h"

namespace tarnwick {

using RoomProperties = OrderedMap<std::string, std::string>;

/// A refusal that passes once so many seconds have gone by.
struct Throttled : Refusal {
    Throttled(const std::string& reason, int retryAfter) : Refusal(429, reason), retryAfter(retryAfter) {}
    int retryAfter;
};

/// Every room that this service may hold is taken; the answer says so, so that the game tells the player.
struct RoomsFull : Refusal {
    using Refusal::Refusal;
};

/// What a room's creator asks for. `ownerId` is the account that signed the request.
struct RoomRequest {
    std::string profileId;
    std::string regionId;
    std::string nameSpace;
    std::string name;
    std::string visibility;
    std::string ownerId;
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

enum class Caller { Player, Host };

/// The rooms, in memory, each with its host. Safe on any thread; every operation refuses by throwing Refusal.
class RoomService {
public:
    struct Options {
        /// How a host reaches this service.
        std::string address;
        std::size_t maxRooms = 16;
        /// A player who leaves a room and makes another at once still holds the first until its host ends.
        std::size_t maxRoomsPerAccount = 3;
        std::chrono::milliseconds hostStartLimit{25'000};
    };

    struct Page {
        std::vector<RoomView> rooms;
        std::size_t totalCount = 0;
    };

    RoomService(Options options, HostAllocator allocate, const Clock& clock);

    /// So many wrong passwords a minute for one account and room; the room's owner is never held back.
    static constexpr int kWrongPasswordsAMinute = 5;

    /// Returns once the room's host has looked it up.
    RoomView Create(RoomRequest request, const std::string& password);
    /// Of every profile when `profileId` is empty.
    Page List(const std::string& profileId, std::size_t start, std::size_t count);
    RoomView Read(const std::string& uuid, Caller caller);
    RoomView Join(const std::string& uuid, const std::string& playerId, const std::string& password);
    /// Only the room's host, or for a player only the room's owner (`playerId`), and the owner cannot change the
    /// properties that the host publishes.
    RoomView Update(const std::string& uuid, RoomProperties properties, Caller caller,
                    const std::string& playerId = {});
    void RemovePlayer(const std::string& uuid, const std::string& playerId);
    void End(const std::string& uuid, std::string_view reason);

    /// True for the credential of that room's host, which then counts as heard from.
    bool AdmitHost(const std::string& uuid, const std::string& credential);

    /// Ends the rooms whose host is gone or silent, and those that nobody entered.
    void Sweep();
    /// Ends every room and refuses new ones.
    void Close();

private:
    struct Room {
        RoomView view;
        std::string credential;
        std::string salt;
        std::string passwordDigest;
        std::unique_ptr<RoomHost> host;
        double createdAt = 0;
        double hostHeardAt = 0;
        bool entered = false;
        /// By account: when its latest wrong passwords were tried.
        std::map<std::string, std::deque<double>> wrongPasswords;
    };
    using Rooms = std::list<Room>;

    Annotations Reserve(RoomRequest request, const std::string& password);
    std::string UnusedCode();
    Rooms::iterator Find(const std::string& uuid);
    Room& Get(const std::string& uuid);
    static RoomView Admit(Room& room, const std::string& playerId);
    void CheckPassword(Room& room, const std::string& playerId, const std::string& password);
    std::string_view ReasonToEnd(Room& room) const;
    void EndThose(const std::function<std::string_view(Room&)>& reason);

    const Options options;
    const HostAllocator allocate;
    const Clock& clock;

    std::mutex mutex;
    std::condition_variable roomsChanged;
    Rooms rooms;
    std::uint32_t roomsMade = 0;
    bool closed = false;
    /// Creates refused since every room was taken; the log says when that begins and ends.
    std::size_t refusedWhileFull = 0;
    bool full = false;
};

}  // namespace tarnwick
