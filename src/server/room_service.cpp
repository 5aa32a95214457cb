/*
 * Carries a room from its reserved code to its end. A create stores the room, asks for a host and
 * waits until the host's own lookup marks the room allocated; from then on the room is listed and
 * can be joined. Room records live in the store and are changed there, while the hosts that this
 * service asked for sit in a map under the mutex. Sweep holds the two against each other and ends
 * the rooms that have a reason to end. End and TakeHost lock the mutex themselves, so call them
 * without it.
 */
#include "server/room_service.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "sdk/game_server/room_access.h"

namespace tarnwick {
namespace {

// People read codes out and type them, so nothing here looks like anything else, and no word can be spelled.
constexpr std::string_view kCodeAlphabet = "CDFHJKMNPRTWX3479";
// Five characters out of 17 give 17^5 = 1,419,857 codes; Reserve draws again when one is taken.
constexpr std::size_t kCodeLength = 5;

constexpr double kEntryLimit = 60;
constexpr double kPasswordWindow = 60;
// Past so many accounts that tried a room's password wrongly, those whose tries are a minute old are forgotten.
constexpr std::size_t kKeptPasswordTriers = 64;
// A host last heard at 0 may miss its check-ins at 1, 2, 3 and 4 intervals, and is given up before
// the fifth.
constexpr double kSilenceLimit = 4.5 * RoomAccess::kCheckInInterval.count();
// Those who join but never arrive are not removed by the host, so the list needs a bound of its own.
constexpr std::size_t kMostListedPlayers = 32;

constexpr char kPlayerCount[] = "CurPlayerCount";
constexpr char kState[] = "State";
// What the host publishes about its room: Update puts these back when the owner sends other
// values.
constexpr const char* kHostProperties[] = {kPlayerCount, kState, "PlayersInfo", "RoomHander"};
// How often a create looks whether the host has looked its room up through another service.
constexpr std::chrono::milliseconds kAllocationPoll{50};

/// The host's own player is one of them.
int PublishedCount(const RoomProperties& properties) {
    const std::string* count = properties.Find(kPlayerCount);
    // A count that is missing or no number reads as 0, so it neither fills a room for Join nor
    // marks it as entered.
    return count ? ParseInt(*count).value_or(0) : 0;
}

std::string Digest(const std::string& salt, const std::string& password) {
    return Crypto::HmacSha256Hex(salt, password);
}

std::string NewCode() {
    std::string code;
    // The remainder picks the character: a byte of 20 gives 20 % 17 = 3, which is H.
    for (const auto byte : Crypto::RandomBytes(kCodeLength)) code += kCodeAlphabet[byte % kCodeAlphabet.size()];
    return code;
}

/// Codes are typed in any case and kept in capitals.
std::string Code(std::string uuid) {
    // The hosts map is keyed by the capitals that NewCode made, so "k7mpx" from a request must
    // become "K7MPX" before it is looked up there.
    for (char& c : uuid) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return uuid;
}

}  // namespace

// The holder token is new for each service object, so rooms left in a shared store by an earlier
// run do not count as this one's. The clock is kept by reference and must outlive the service.
RoomService::RoomService(Options options, HostAllocator allocate, const Clock& clock, std::unique_ptr<RoomStore> store)
    : options(std::move(options)),
      allocate(std::move(allocate)),
      clock(clock),
      store(std::move(store)),
      holder(Crypto::RandomToken()) {}

RoomView RoomService::Create(RoomRequest request, const std::string& password) {
    // Copied first, because the request is moved away on the next line and Admit needs the name at
    // the end.
    const std::string creator = request.ownerId;
    const std::string uuid = Reserve(std::move(request), password);
    // The host's credential is made from the salt that Reserve drew, which is kept in the stored
    // record.
    const auto record = store->Find(uuid);
    if (!record) throw Refusal(503, "no host is to be had");

    std::unique_ptr<RoomHost> host;
    try {
        host = allocate({{RoomAccess::kRoomAnnotation, uuid},
                         {RoomAccess::kCredentialAnnotation, Credential(*record)},
                         {RoomAccess::kServiceAnnotation, options.address}});
    } catch (const std::exception& error) {
        // Not thrown on: with no host, the steps below still take the reserved room out of the
        // store and answer 503.
        Log::Error("No host for room {}: {}", uuid, error.what());
    }

    bool up = false;
    const bool hadHost = host != nullptr;
    if (host) {
        // Copied before the host moves into the map, since a sweep or an End on another thread may
        // destroy it from then on.
        const HostAddress address = host->address;
        {
            // Under the lock under which a sweep reads the store, so that a sweep that sees the host sees its room.
            const std::lock_guard lock(mutex);
            hosts[uuid] = std::move(host);
        }
        // The host looks its room up through whichever service the front sends it to.
        const auto deadline = std::chrono::steady_clock::now() + options.hostStartLimit;
        // The address has to be stored first, because Read counts a host's lookup only for a room
        // that has one. If the room is already gone, the loop is not entered.
        for (bool there = store->Change(uuid, [&](RoomRecord& room) { room.host = address; }); there;) {
            const auto room = store->Find(uuid);
            // The assignment is meant: the loop ends when the room has vanished or when its host
            // has looked it up, and `up` tells which.
            if (!room || (up = room->view.allocated)) break;
            if (std::chrono::steady_clock::now() > deadline) break;
            std::unique_lock lock(mutex);
            // Read and End wake this wait early. A wake without cause, or a missed one, does no
            // harm, since the store is read again after 50 ms at most.
            roomsChanged.wait_for(lock, kAllocationPoll);
        }
    }
    std::optional<RoomView> created;
    if (up) {
        store->Change(uuid, [&](RoomRecord& room) {
            // The entry limit starts when the room opens, not when its code was reserved: with a
            // host that took 20 seconds, players have until second 80 after the reservation.
            room.createdAt = clock.Now();
            created = Admit(room, creator);
        });
    }
    // Still empty if the room was ended between the last look and the change; it then goes the way
    // of a host that never came up.
    if (created) {
        Log::Info("Room {} is open on port {}", uuid, created->host->port);
        return *created;
    }
    if (hadHost) Log::Warning("A room was refused: its host did not come up in time");
    End(uuid, "its host did not come up");
    throw Refusal(503, "no host is to be had");
}

std::string RoomService::Reserve(RoomRequest request, const std::string& password) {
    {
        const std::lock_guard lock(mutex);
        if (closed) throw Refusal(503, "the service is stopping");
    }
    // Overwrites whatever the creator sent for these two, which are the host's to publish.
    request.properties[kPlayerCount] = "0";
    request.properties[kState] = "1";

    RoomRecord room{.view = {std::move(request)}, .salt = Crypto::RandomToken(), .holder = holder};
    room.view.hasPassword = !password.empty();
    room.passwordDigest = Digest(room.salt, password);
    // Both times start now, or a sweep during the host's start would find the room silent or
    // unentered.
    room.createdAt = room.hostHeardAt = clock.Now();
    for (;;) {
        room.view.uuid = NewCode();
        switch (store->Add(room, options.maxRoomsPerAccount, options.maxRooms)) {
            case RoomStore::Addition::Made: return room.view.uuid;
            case RoomStore::Addition::CodeTaken: continue;
            case RoomStore::Addition::OwnerHoldsMost:
                throw Refusal(429,
                              fmt::format("one account may hold {} rooms at once: leave one before you make another",
                                          options.maxRoomsPerAccount));
            case RoomStore::Addition::HolderHoldsMost: {
                const std::lock_guard lock(mutex);
                // Only the first refusal is logged; the rest are counted until Sweep finds a free
                // place and logs their number.
                if (!std::exchange(full, true)) {
                    Log::Warning("All {} rooms are in use: no more are made until one ends", options.maxRooms);
                }
                ++refusedWhileFull;
                throw RoomsFull(503, fmt::format("all {} rooms of this service are in use: try again when one ends",
                                                 options.maxRooms));
            }
        }
    }
}

// Computed anew each time from the host key and the record, so any service with the same key and
// store gets the same result. The salt gives a later room with the same code another credential.
std::string RoomService::Credential(const RoomRecord& room) const {
    return Crypto::HmacSha256Hex(options.hostKey, "host of " + room.view.uuid + " " + room.salt);
}

RoomView RoomService::Admit(RoomRecord& room, const std::string& playerId) const {
    auto& players = room.view.players;
    // A 33rd player pushes out the first in the list, not the one who is joining.
    if (AddUnique(players, playerId) && players.size() > kMostListedPlayers) players.erase(players.begin());
    RoomView view = room.view;
    // Address and ticket go only into the returned copy. The stored view stays without them, so
    // List cannot show them.
    view.host = room.host;
    view.ticket = RoomAccess::MakeTicket(Credential(room), playerId);
    return view;
}

void RoomService::Change(const std::string& uuid, const std::function<void(RoomRecord&)>& change) {
    std::exception_ptr refused;
    const bool found = store->Change(uuid, [&](RoomRecord& room) {
        try {
            change(room);
        } catch (const Refusal&) {
            // Kept as the exception itself, so that a Throttled comes out with its type and its
            // waiting time.
            refused = std::current_exception();
        }
    });
    if (!found) throw Refusal(400, "no such room");
    if (refused) std::rethrow_exception(refused);
}

RoomService::Page RoomService::List(const std::string& profileId, std::size_t start, std::size_t count) {
    Page page;
    for (RoomRecord& room : store->All()) {
        if (!room.view.allocated || (!profileId.empty() && room.view.profileId != profileId)) continue;
        // Every match is counted, also those off the page: with 5 matches, start 2 and count 2,
        // the third and fourth are returned and the total is 5.
        if (page.totalCount++ >= start && page.rooms.size() < count) page.rooms.push_back(std::move(room.view));
    }
    return page;
}

RoomView RoomService::Read(const std::string& uuid, Caller caller) {
    std::optional<RoomRecord> found;
    if (caller == Caller::Host) {
        bool looked = false;
        store->Change(uuid, [&](RoomRecord& room) {
            // True for the host's first lookup only, so later reads wake nobody. Without a stored
            // address the room stays unallocated.
            looked = room.host && !std::exchange(room.view.allocated, true);
            found = room;
        });
        if (looked) roomsChanged.notify_all();
    } else {
        found = store->Find(uuid);
    }
    if (!found) throw Refusal(400, "no such room");
    RoomView view = found->view;
    // A player who reads a room with a password gets no address; Join hands it out once the
    // password is right.
    if (view.allocated && (caller == Caller::Host || !view.hasPassword)) view.host = found->host;
    return view;
}

RoomView RoomService::Join(const std::string& uuid, const std::string& playerId, const std::string& password) {
    RoomView admitted;
    Change(uuid, [&](RoomRecord& room) {
        if (!room.view.allocated) throw Refusal(400, "no such room");
        CheckPassword(room, playerId, password);
        // Goes by the host's published count, not by the list of players, which may hold some who
        // never arrived. With 5 places, a count of 4 lets one more in and 5 does not.
        if (std::cmp_greater_equal(PublishedCount(room.view.properties), room.view.maxPlayers)) {
            throw Refusal(409, "the room is full");
        }
        admitted = Admit(room, playerId);
    });
    return admitted;
}

void RoomService::CheckPassword(RoomRecord& room, const std::string& playerId, const std::string& password) const {
    if (!room.view.hasPassword) return;
    const bool right = Crypto::SecretsEqual(Digest(room.salt, password), room.passwordDigest);
    // The owner's wrong tries are not recorded.
    if (playerId == room.view.ownerId) {
        if (right) return;
        throw Refusal(403, "wrong password");
    }

    const double now = clock.Now();
    auto& triers = room.wrongPasswords;
    // Done before the reference below is taken, as the caller's own entry may be among those
    // dropped.
    if (triers.size() > kKeptPasswordTriers) {
        std::erase_if(triers, [&](const auto& tried) {
            return tried.second.empty() || now - tried.second.back() >= kPasswordWindow;
        });
    }
    auto& tries = triers[playerId];
    while (!tries.empty() && now - tries.front() >= kPasswordWindow) tries.pop_front();
    // After wrong tries at seconds 0, 10, 20, 30 and 40, one at 45 is told to wait 15 seconds,
    // even with the right password. It is not recorded, so asking early does not lengthen the
    // wait.
    if (tries.size() >= kWrongPasswordsAMinute) {
        const int wait = std::max(1, static_cast<int>(std::ceil(tries.front() + kPasswordWindow - now)));
        throw Throttled(fmt::format("too many wrong passwords: try again in {} seconds", wait), wait);
    }
    if (right) {
        // Earlier wrong tries still count after a right one; only an entry without any is dropped.
        if (tries.empty()) triers.erase(playerId);
        return;
    }
    tries.push_back(now);
    throw Refusal(403, "wrong password");
}

RoomView RoomService::Update(const std::string& uuid, RoomProperties properties, Caller caller,
                             const std::string& playerId) {
    RoomView updated;
    Change(uuid, [&](RoomRecord& room) {
        if (caller == Caller::Player) {
            if (playerId.empty() || playerId != room.view.ownerId) {
                throw Refusal(403, "only the room's owner or its host may change the room");
            }
            for (const char* key : kHostProperties) {
                if (const std::string* published = room.view.properties.Find(key)) {
                    // An owner who sends a player count of 1 while the host has published 4 leaves
                    // it at 4; a key that the host has not published is taken out.
                    properties[key] = *published;
                } else {
                    properties.Remove(key);
                }
            }
        }
        // Replaces the whole set, so a property that the caller leaves out is gone.
        room.view.properties = properties;
        // The host's player alone makes 1, so 2 is the first sign of a guest. The mark is not
        // taken back when guests leave, so the entry limit no longer applies.
        if (PublishedCount(room.view.properties) > 1) room.entered = true;
        updated = room.view;
    });
    return updated;
}

void RoomService::RemovePlayer(const std::string& uuid, const std::string& playerId) {
    // Leaves the published count alone: Join sees a free place only once the host publishes a
    // lower one.
    Change(uuid, [&](RoomRecord& room) { Remove(room.view.players, playerId); });
}

bool RoomService::AdmitHost(const std::string& uuid, const std::string& credential) {
    // Read first, so that a wrong guess writes nothing.
    const auto room = store->Find(uuid);
    if (!room || !Crypto::SecretsEqual(Credential(*room), credential)) return false;
    // Every call that a host signs thus counts as a check-in. False if the room ended since it was
    // read.
    return store->Change(uuid, [&](RoomRecord& kept) { kept.hostHeardAt = clock.Now(); });
}

bool RoomService::Exists(const std::string& uuid) const { return store->Find(uuid).has_value(); }

std::unique_ptr<RoomHost> RoomService::TakeHost(const std::string& uuid) {
    const std::lock_guard lock(mutex);
    const auto held = hosts.find(Code(uuid));
    if (held == hosts.end()) return nullptr;
    // Whoever comes first gets the host and later callers get null, so two Ends at once stop it
    // only once.
    auto host = std::move(held->second);
    hosts.erase(held);
    return host;
}

void RoomService::End(const std::string& uuid, std::string_view reason) {
    if (store->Remove(uuid)) Log::Info("Room {} ends: {}", Code(uuid), reason);
    // Stopping a host takes a moment, so it is destroyed outside the lock.
    TakeHost(uuid).reset();
    // Lets a Create that waits for this room see at once that it is gone.
    roomsChanged.notify_all();
}

void RoomService::Sweep() {
    std::vector<std::pair<std::string, std::string_view>> ending;
    // Declared outside the locked block, so that these hosts are destroyed after the mutex is
    // released.
    std::vector<std::unique_ptr<RoomHost>> endedElsewhere;
    std::size_t held = 0;
    {
        // The store is read under the lock, so that every host in the map has its room in what was read, or ended.
        const std::lock_guard lock(mutex);
        std::set<std::string> present;
        std::vector<RoomRecord> all;
        try {
            all = store->All();
        } catch (...) {
            storeWasAway = true;
            throw;
        }
        // The first good read after an outage restarts the silence count for every room, as hosts
        // could not be heard meanwhile.
        if (std::exchange(storeWasAway, false)) hearingSince = clock.Now();
        for (const RoomRecord& room : all) {
            // Rooms about to end are noted too, so the loop below leaves their hosts to End.
            present.insert(room.view.uuid);
            const auto host = hosts.find(room.view.uuid);
            // A room whose host another service holds gets null here and is judged by its times
            // alone.
            const std::string_view why = ReasonToEnd(room, host == hosts.end() ? nullptr : host->second.get());
            if (!why.empty()) {
                ending.emplace_back(room.view.uuid, why);
            } else if (room.holder == holder) {
                ++held;
            }
        }
        for (auto next = hosts.begin(); next != hosts.end();) {
            // Steps on before the erase, which would make the iterator to this entry invalid.
            const auto host = next++;
            if (present.contains(host->first)) continue;
            Log::Info("Room {} was ended by another service", host->first);
            endedElsewhere.push_back(std::move(host->second));
            hosts.erase(host);
        }
        if (full && held < options.maxRooms) {
            full = false;
            Log::Info("Rooms are to be had again ({} refused while all were in use)",
                      std::exchange(refusedWhileFull, 0));
        }
    }
    // Only now, because End locks the mutex that the block above held.
    for (const auto& [uuid, why] : ending) End(uuid, why);
}

void RoomService::Close() {
    {
        const std::lock_guard lock(mutex);
        closed = true;
    }
    if (!store->Shared()) {
        for (const RoomRecord& room : store->All()) End(room.view.uuid, "the service stops");
        return;
    }
    // Rooms whose hosts run on are left to the other services, which hear those hosts from now on.
    std::vector<std::string> stopping;
    {
        const std::lock_guard lock(mutex);
        // Only the codes are gathered here, since End locks the same mutex and erases from this
        // map.
        for (const auto& [uuid, host] : hosts) {
            if (host->StopsWithService()) stopping.push_back(uuid);
        }
    }
    for (const std::string& uuid : stopping) End(uuid, "the service stops, and its host with it");
}

// An empty answer means that the room stays. The reasons are literals, so Sweep can keep the views
// after the lock. Call it under the mutex, which guards the host and hearingSince.
std::string_view RoomService::ReasonToEnd(const RoomRecord& room, RoomHost* host) const {
    if (host && host->HasEnded()) return "its host has ended";
    if (clock.Now() - std::max(room.hostHeardAt, hearingSince) > kSilenceLimit) return "its host fell silent";
    if (!room.entered && clock.Now() - room.createdAt > kEntryLimit) return "nobody entered it";
    return {};
}

}  // namespace tarnwick
