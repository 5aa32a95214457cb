#include "server/room_service.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "sdk/game_server/room_access.h"

namespace tarnwick {
namespace {

// People read codes out and type them, so nothing here looks like anything else, and no word can be spelled.
constexpr std::string_view kCodeAlphabet = "CDFHJKMNPRTWX3479";
constexpr std::size_t kCodeLength = 5;

constexpr double kEntryLimit = 60;
constexpr double kPasswordWindow = 60;
// Past so many accounts that tried a room's password wrongly, those whose tries are a minute old are forgotten.
constexpr std::size_t kKeptPasswordTriers = 64;
constexpr double kSilenceLimit = 4.5 * RoomAccess::kCheckInInterval.count();
// Those who join but never arrive are not removed by the host, so the list needs a bound of its own.
constexpr std::size_t kMostListedPlayers = 32;

constexpr char kPlayerCount[] = "CurPlayerCount";
constexpr char kState[] = "State";
constexpr const char* kHostProperties[] = {kPlayerCount, kState, "PlayersInfo", "RoomHander"};

/// The host's own player is one of them.
int PublishedCount(const RoomProperties& properties) {
    const std::string* count = properties.Find(kPlayerCount);
    return count ? ParseInt(*count).value_or(0) : 0;
}

std::string Digest(const std::string& salt, const std::string& password) {
    return Crypto::HmacSha256Hex(salt, password);
}

}  // namespace

RoomService::RoomService(Options options, HostAllocator allocate, const Clock& clock)
    : options(std::move(options)), allocate(std::move(allocate)), clock(clock) {}

RoomView RoomService::Create(RoomRequest request, const std::string& password) {
    const std::string creator = request.ownerId;
    const Annotations annotations = Reserve(std::move(request), password);
    const std::string& uuid = annotations.at(RoomAccess::kRoomAnnotation);

    std::unique_ptr<RoomHost> host;
    try {
        host = allocate(annotations);
    } catch (const std::exception& error) {
        Log::Error("No host for room {}: {}", uuid, error.what());
    }

    std::unique_lock lock(mutex);
    if (const auto reserved = Find(uuid); host && reserved != rooms.end()) {
        reserved->host = std::move(host);
        roomsChanged.wait_for(lock, options.hostStartLimit, [&] {
            const auto room = Find(uuid);
            return room == rooms.end() || room->view.allocated;
        });
    }
    if (const auto room = Find(uuid); room != rooms.end() && room->view.allocated) {
        Log::Info("Room {} is open on port {}", uuid, room->host->address.port);
        room->createdAt = clock.Now();
        return Admit(*room, creator);
    }
    lock.unlock();
    if (host) Log::Warning("A room was refused: its host did not come up in time");
    End(uuid, "its host did not come up");
    throw Refusal(503, "no host is to be had");
}

Annotations RoomService::Reserve(RoomRequest request, const std::string& password) {
    const std::lock_guard lock(mutex);
    if (closed) throw Refusal(503, "the service is stopping");
    const auto held = std::ranges::count(rooms, request.ownerId, [](const Room& room) { return room.view.ownerId; });
    if (std::cmp_greater_equal(held, options.maxRoomsPerAccount)) {
        throw Refusal(429, fmt::format("one account may hold {} rooms at once: leave one before you make another",
                                       options.maxRoomsPerAccount));
    }
    if (rooms.size() >= options.maxRooms) {
        if (!std::exchange(full, true)) {
            Log::Warning("All {} rooms are in use: no more are made until one ends", options.maxRooms);
        }
        ++refusedWhileFull;
        throw RoomsFull(
            503, fmt::format("all {} rooms of this service are in use: try again when one ends", options.maxRooms));
    }

    request.properties[kPlayerCount] = "0";
    request.properties[kState] = "1";

    Room room{.view = {std::move(request)}, .credential = Crypto::RandomToken(32), .salt = Crypto::RandomToken()};
    room.view.number = ++roomsMade;
    room.view.uuid = UnusedCode();
    room.view.hasPassword = !password.empty();
    room.passwordDigest = Digest(room.salt, password);
    room.createdAt = room.hostHeardAt = clock.Now();

    const Room& reserved = rooms.emplace_back(std::move(room));
    return {{RoomAccess::kRoomAnnotation, reserved.view.uuid},
            {RoomAccess::kCredentialAnnotation, reserved.credential},
            {RoomAccess::kServiceAnnotation, options.address}};
}

std::string RoomService::UnusedCode() {
    std::string code;
    do {
        code.clear();
        for (const auto byte : Crypto::RandomBytes(kCodeLength)) code += kCodeAlphabet[byte % kCodeAlphabet.size()];
    } while (Find(code) != rooms.end());
    return code;
}

RoomService::Rooms::iterator RoomService::Find(const std::string& uuid) {
    return std::find_if(rooms.begin(), rooms.end(), [&](Room& room) { return EqualsIgnoreCase(room.view.uuid, uuid); });
}

RoomService::Room& RoomService::Get(const std::string& uuid) {
    const auto room = Find(uuid);
    if (room == rooms.end()) throw Refusal(400, "no such room");
    return *room;
}

RoomView RoomService::Admit(Room& room, const std::string& playerId) {
    auto& players = room.view.players;
    if (AddUnique(players, playerId) && players.size() > kMostListedPlayers) players.erase(players.begin());
    RoomView view = room.view;
    view.host = room.host->address;
    view.ticket = RoomAccess::MakeTicket(room.credential, playerId);
    return view;
}

RoomService::Page RoomService::List(const std::string& profileId, std::size_t start, std::size_t count) {
    const std::lock_guard lock(mutex);
    Page page;
    for (const Room& room : rooms) {
        if (!room.view.allocated || (!profileId.empty() && room.view.profileId != profileId)) continue;
        if (page.totalCount++ >= start && page.rooms.size() < count) page.rooms.push_back(room.view);
    }
    return page;
}

RoomView RoomService::Read(const std::string& uuid, Caller caller) {
    const std::lock_guard lock(mutex);
    Room& room = Get(uuid);
    if (caller == Caller::Host && room.host && !std::exchange(room.view.allocated, true)) roomsChanged.notify_all();
    RoomView view = room.view;
    if (view.allocated && (caller == Caller::Host || !view.hasPassword)) view.host = room.host->address;
    return view;
}

RoomView RoomService::Join(const std::string& uuid, const std::string& playerId, const std::string& password) {
    const std::lock_guard lock(mutex);
    Room& room = Get(uuid);
    if (!room.view.allocated) throw Refusal(400, "no such room");
    CheckPassword(room, playerId, password);
    if (std::cmp_greater_equal(PublishedCount(room.view.properties), room.view.maxPlayers)) {
        throw Refusal(409, "the room is full");
    }
    return Admit(room, playerId);
}

void RoomService::CheckPassword(Room& room, const std::string& playerId, const std::string& password) {
    if (!room.view.hasPassword) return;
    const bool right = Crypto::SecretsEqual(Digest(room.salt, password), room.passwordDigest);
    if (playerId == room.view.ownerId) {
        if (right) return;
        throw Refusal(403, "wrong password");
    }

    const double now = clock.Now();
    auto& triers = room.wrongPasswords;
    if (triers.size() > kKeptPasswordTriers) {
        std::erase_if(triers, [&](const auto& tried) {
            return tried.second.empty() || now - tried.second.back() >= kPasswordWindow;
        });
    }
    auto& tries = triers[playerId];
    while (!tries.empty() && now - tries.front() >= kPasswordWindow) tries.pop_front();
    if (tries.size() >= kWrongPasswordsAMinute) {
        const int wait = std::max(1, static_cast<int>(std::ceil(tries.front() + kPasswordWindow - now)));
        throw Throttled(fmt::format("too many wrong passwords: try again in {} seconds", wait), wait);
    }
    if (right) {
        if (tries.empty()) triers.erase(playerId);
        return;
    }
    tries.push_back(now);
    throw Refusal(403, "wrong password");
}

RoomView RoomService::Update(const std::string& uuid, RoomProperties properties, Caller caller,
                             const std::string& playerId) {
    const std::lock_guard lock(mutex);
    Room& room = Get(uuid);
    if (caller == Caller::Player) {
        if (playerId.empty() || playerId != room.view.ownerId) {
            throw Refusal(403, "only the room's owner or its host may change the room");
        }
        for (const char* key : kHostProperties) {
            if (const std::string* published = room.view.properties.Find(key)) {
                properties[key] = *published;
            } else {
                properties.Remove(key);
            }
        }
    }
    room.view.properties = std::move(properties);
    if (PublishedCount(room.view.properties) > 1) room.entered = true;
    return room.view;
}

void RoomService::RemovePlayer(const std::string& uuid, const std::string& playerId) {
    const std::lock_guard lock(mutex);
    Remove(Get(uuid).view.players, playerId);
}

bool RoomService::AdmitHost(const std::string& uuid, const std::string& credential) {
    const std::lock_guard lock(mutex);
    const auto room = Find(uuid);
    if (room == rooms.end() || !Crypto::SecretsEqual(room->credential, credential)) return false;
    room->hostHeardAt = clock.Now();
    return true;
}

void RoomService::End(const std::string& uuid, std::string_view reason) {
    EndThose([&](Room& room) { return EqualsIgnoreCase(room.view.uuid, uuid) ? reason : ""; });
}

void RoomService::Sweep() {
    EndThose([this](Room& room) { return ReasonToEnd(room); });
}

void RoomService::Close() {
    {
        const std::lock_guard lock(mutex);
        closed = true;
    }
    EndThose([](Room&) { return "the service stops"; });
}

std::string_view RoomService::ReasonToEnd(Room& room) const {
    if (room.host && room.host->HasEnded()) return "its host has ended";
    if (clock.Now() - room.hostHeardAt > kSilenceLimit) return "its host fell silent";
    if (!room.entered && clock.Now() - room.createdAt > kEntryLimit) return "nobody entered it";
    return {};
}

void RoomService::EndThose(const std::function<std::string_view(Room&)>& reason) {
    // Stopping a host takes a moment, so these are destroyed after the lock is released.
    Rooms ended;
    const std::lock_guard lock(mutex);
    for (auto next = rooms.begin(); next != rooms.end();) {
        const auto room = next++;
        if (const std::string_view why = reason(*room); !why.empty()) {
            Log::Info("Room {} ends: {}", room->view.uuid, why);
            ended.splice(ended.end(), rooms, room);
        }
    }
    if (full && rooms.size() < options.maxRooms) {
        full = false;
        Log::Info("Rooms are to be had again ({} refused while all were in use)", std::exchange(refusedWhileFull, 0));
    }
    roomsChanged.notify_all();
}

}  // namespace tarnwick
