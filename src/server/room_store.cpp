/*
 * Keeps the rooms of one process in a list guarded by one mutex. Each operation on the list holds
 * that mutex from start to end, so no caller sees a half-made change. Rooms go in and come out as
 * copies: what a caller does to a found record reaches the list only through Change.
 */
#include "server/room_store.h"

#include <algorithm>
#include <list>
#include <mutex>

#include "engine/text/strings.h"

namespace tarnwick {
namespace {

class MemoryRooms final : public RoomStore {
public:
    Addition Add(RoomRecord& room, const Limits& most) override {
        const std::lock_guard lock(mutex);
        // A taken code is reported before any limit is looked at.
        if (Find(room.view.uuid, lock) != rooms.end()) return Addition::CodeTaken;
        const auto count = [&](auto member, const std::string& value) {
            return static_cast<std::size_t>(
                std::ranges::count_if(rooms, [&](const RoomRecord& kept) { return member(kept) == value; }));
        };
        // With a limit of 2, an owner holding 1 room gets another and one holding 2 is refused; a
        // limit of 0 refuses everybody.
        if (count([](const RoomRecord& kept) { return kept.view.ownerId; }, room.view.ownerId) >= most.forOwner) {
            return Addition::OwnerHoldsMost;
        }
        if (count([](const RoomRecord& kept) { return kept.view.ownerAddress; }, room.view.ownerAddress) >=
            most.forAddress) {
            return Addition::AddressHoldsMost;
        }
        if (count([](const RoomRecord& kept) { return kept.holder; }, room.holder) >= most.forHolder) {
            return Addition::HolderHoldsMost;
        }
        // Set on the caller's record before it is copied, so both carry the number. Refused rooms
        // use none up, and the first room gets 1.
        room.view.number = ++made;
        rooms.push_back(room);
        return Addition::Made;
    }

    bool Change(const std::string& uuid, const std::function<void(RoomRecord&)>& change) override {
        const std::lock_guard lock(mutex);
        const auto room = Find(uuid, lock);
        if (room == rooms.end()) return false;
        // `change` works on a copy, so if it throws, the kept room is untouched. It runs under the
        // mutex, which is not recursive: it must not call back into this store.
        RoomRecord changed = *room;
        change(changed);
        *room = std::move(changed);
        return true;
    }

    std::optional<RoomRecord> Find(const std::string& uuid) override {
        const std::lock_guard lock(mutex);
        const auto room = Find(uuid, lock);
        if (room == rooms.end()) return std::nullopt;
        return *room;
    }

    std::vector<RoomRecord> All() override {
        const std::lock_guard lock(mutex);
        return {rooms.begin(), rooms.end()};
    }

    bool Remove(const std::string& uuid) override {
        const std::lock_guard lock(mutex);
        const auto room = Find(uuid, lock);
        if (room == rooms.end()) return false;
        rooms.erase(room);
        return true;
    }

    bool Shared() const override { return false; }

private:
    // The unused lock parameter makes callers hold the mutex; the iterator may be used only while
    // they do.
    std::list<RoomRecord>::iterator Find(const std::string& uuid, const std::lock_guard<std::mutex>&) {
        return std::ranges::find_if(rooms,
                                    [&](const RoomRecord& room) { return EqualsIgnoreCase(room.view.uuid, uuid); });
    }

    std::mutex mutex;
    std::list<RoomRecord> rooms;
    std::uint32_t made = 0;
};

}  // namespace

std::unique_ptr<RoomStore> MemoryRoomStore() { return std::make_unique<MemoryRooms>(); }

}  // namespace tarnwick
