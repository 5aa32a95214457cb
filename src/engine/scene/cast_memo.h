#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tarnwick {

/// Where casts from one class and one base subobject land, as an offset from the whole object.
struct CastMemoSlot {
    const std::type_info* type = nullptr;
    std::int32_t start = 0;
    std::int32_t landing = 0;
};

/// Where a dynamic_cast to one class lands, remembered for each concrete class that it has met. The cast itself
/// compares class names as strings all the way up the hierarchy, and component searches run it every frame. Its
/// result is fixed by the concrete class and by which base subobject it starts from, so a remembered landing is the
/// very pointer that the cast would give, and it never goes stale.
///
/// Every class met keeps its own slot: a search over an object's components meets dozens of classes, and a table in
/// which two of them could take each other's slot cast again on every visit.
class CastMemo {
public:
    CastMemo() = default;
    CastMemo(const CastMemo&) = delete;
    CastMemo& operator=(const CastMemo&) = delete;

    template <class From, class Caster>
    void* Find(From& object, Caster cast) {
        const std::type_info* const type = &typeid(object);
        char* const top = static_cast<char*>(dynamic_cast<void*>(&object));
        const auto start = static_cast<std::int32_t>(reinterpret_cast<char*>(&object) - top);
        for (std::size_t index = Home(type, start);; index = (index + 1) & mask) {
            const Slot& slot = slots[index];
            if (slot.type == type && slot.start == start) return slot.landing == kMissed ? nullptr : top + slot.landing;
            if (!slot.type) break;
        }
        return Learn(object, cast);
    }

private:
    static constexpr std::int32_t kMissed = INT32_MIN;

    using Slot = CastMemoSlot;
    /// What a memo looks in before it has met a class: one slot that is always empty.
    static constexpr Slot kNoSlot{};

    std::size_t Home(const std::type_info* type, std::int32_t start) const {
        const std::uint64_t key = reinterpret_cast<std::uintptr_t>(type) ^ (std::uint64_t(std::uint32_t(start)) << 40);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift) & mask;
    }

    // The first meeting with a class is kept out of the search, which then needs no registers saved.
    template <class From, class Caster>
    [[gnu::noinline]] void* Learn(From& object, Caster cast) {
        char* const top = static_cast<char*>(dynamic_cast<void*>(&object));
        void* const landed = cast(object);
        Remember({&typeid(object), static_cast<std::int32_t>(reinterpret_cast<char*>(&object) - top),
                  landed ? static_cast<std::int32_t>(static_cast<char*>(landed) - top) : kMissed});
        return landed;
    }

    void Remember(const Slot& slot) {
        if (4 * (used + 1) > mask + 1) {
            std::vector<Slot> old = std::exchange(table, std::vector<Slot>(table.empty() ? 16 : 2 * table.size()));
            slots = table.data();
            mask = table.size() - 1;
            shift = 64 - std::countr_zero(table.size());
            for (const Slot& kept : old) {
                if (kept.type) Place(kept);
            }
        }
        Place(slot);
        ++used;
    }

    void Place(const Slot& slot) {
        std::size_t index = Home(slot.type, slot.start);
        while (table[index].type) index = (index + 1) & mask;
        table[index] = slot;
    }

    // Open addressing, at most a quarter full, so that a search mostly ends at its first slot.
    std::vector<Slot> table;
    const Slot* slots = &kNoSlot;
    std::size_t mask = 0;
    int shift = 63;
    std::size_t used = 0;
};

/// dynamic_cast<T*>, remembered. For casts on every frame: each T keeps a memo on each thread.
template <class T, class From>
T* MemoCast(From& object) {
    static thread_local CastMemo memo;
    return static_cast<T*>(memo.Find(object, [](From& from) -> void* { return dynamic_cast<T*>(&from); }));
}

}  // namespace tarnwick
