#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "server/refusal.h"
#include "server/room_host.h"
#include "server/room_store.h"

namespace tarnwick {

/// A refusal that passes once so many seconds have gone by.
struct Throttled : Refusal {
    Throttled(const std::string& reason, int retryAfter) : Refusal(429, reason), retryAfter(retryAfter) {}
    int retryAfter;
};

/// Every room that this service may hold is taken; the answer says so, so that the game tells the player.
struct RoomsFull : Refusal {
    using Refusal::Refusal;
};

enum class Caller { Player, Host };

/// The rooms, each with its host, kept in a RoomStore: in memory, or in a database that several services share, so
/// that any of them answers for every room. Safe on any thread; every operation refuses by throwing Refusal.
class RoomService {
public:
    struct Options {
        /// How a host reaches this service.
        std::string address;
        /// Of those whose hosts this service asked for.
        std::size_t maxRooms = 16;
        /// A player who leaves a room and makes another at once still holds the first until its host ends.
        std::size_t maxRoomsPerAccount = 3;
        std::chrono::milliseconds hostStartLimit{25'000};
        /// Makes each host's credential: every service of one community must have the same.
        std::string hostKey;
    };

    struct Page {
        std::vector<RoomView> rooms;
        std::size_t totalCount = 0;
    };

    /// With a shared store, every service's clock must count from the same moment (the epoch, say).
    RoomService(Options options, HostAllocator allocate, const Clock& clock,
                std::unique_ptr<RoomStore> store = MemoryRoomStore());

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
    bool Exists(const std::string& uuid) const;

    /// Ends the rooms whose host is gone or silent, and those that nobody entered; stops the hosts of rooms that
    /// another service ended. After a time in which the store could not be read, the hosts have the whole time
    /// again to be heard. Throws when the store cannot be read now.
    void Sweep();
    /// Refuses new rooms and ends those that end with this service: all of them when the rooms are its own, and
    /// with a shared store only those whose hosts stop with it.
    void Close();

private:
    std::string Reserve(RoomRequest request, const std::string& password);
    std::string Credential(const RoomRecord& room) const;
    RoomView Admit(RoomRecord& room, const std::string& playerId) const;
    void CheckPassword(RoomRecord& room, const std::string& playerId, const std::string& password) const;
    std::string_view ReasonToEnd(const RoomRecord& room, RoomHost* host) const;
    /// Runs the change in one step of the store; a refusal that it makes is thrown once the step is kept, so that
    /// what it recorded (a wrong password) stays.
    void Change(const std::string& uuid, const std::function<void(RoomRecord&)>& change);
    std::unique_ptr<RoomHost> TakeHost(const std::string& uuid);

    const Options options;
    const HostAllocator allocate;
    const Clock& clock;
    const std::unique_ptr<RoomStore> store;
    /// Whose rooms, in the store, are those that this service asked hosts for.
    const std::string holder;

    std::mutex mutex;
    std::condition_variable roomsChanged;
    /// By code: the hosts that this service asked for.
    std::map<std::string, std::unique_ptr<RoomHost>> hosts;
    bool closed = false;
    /// Creates refused since every room was taken; the log says when that begins and ends.
    std::size_t refusedWhileFull = 0;
    bool full = false;
    /// Whether the last sweep found the store away, and since when hosts have had the chance to be heard: a host
    /// whose calls found the store away is not silent for it.
    bool storeWasAway = false;
    double hearingSince = 0;
};

}  // namespace tarnwick
