#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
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

/// What a room's creator asks for.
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
        std::chrono::milliseconds hostStartLimit{25'000};
    };

    struct Page {
        std::vector<RoomView> rooms;
        std::size_t totalCount = 0;
    };

    RoomService(Options options, HostAllocator allocate, const Clock& clock);

    /// Returns once the room's host has looked it up.
    RoomView Create(RoomRequest request, const std::string& password);
    Page List(const std::string& profileId, std::size_t start, std::size_t count);
    RoomView Read(const std::string& uuid, Caller caller);
    RoomView Join(const std::string& uuid, const std::string& playerId, const std::string& password);
    /// A player cannot change the properties that the host publishes.
    RoomView Update(const std::string& uuid, RoomProperties properties, Caller caller);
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
    };
    using Rooms = std::list<Room>;

    Annotations Reserve(RoomRequest request, const std::string& password);
    std::string UnusedCode();
    Rooms::iterator Find(const std::string& uuid);
    Room& Get(const std::string& uuid);
    static RoomView Admit(Room& room, const std::string& playerId);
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
};

}  // namespace tarnwick
