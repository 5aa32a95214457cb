#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace tarnwick {

/// Where a dynamic_cast to one class lands, remembered for each concrete class that it has met. The cast itself
/// compares class names as strings all the way up the hierarchy, and component searches run it every frame. Its
/// result is fixed by the concrete class and by which base subobject it starts from, so a remembered landing is the
/// very pointer that the cast would give. A slot that another class took meanwhile is simply cast again.
class CastMemo {
public:
    template <class From, class Caster>
    void* Find(From& object, Caster cast) {
        const std::type_info* const type = &typeid(object);
        char* const top = static_cast<char*>(dynamic_cast<void*>(&object));
        const auto start = static_cast<std::int32_t>(reinterpret_cast<char*>(&object) - top);
        Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
        if (slot.type != type || slot.start != start) {
            void* const landed = cast(object);
            slot = {type, start, landed ? static_cast<std::int32_t>(static_cast<char*>(landed) - top) : kMissed};
        }
        return slot.landing == kMissed ? nullptr : top + slot.landing;
    }

private:
    static constexpr std::size_t kSlots = 64;
    static constexpr std::int32_t kMissed = INT32_MIN;

    struct Slot {
        const std::type_info* type;
        std::int32_t start;
        std::int32_t landing;
    };
    std::array<Slot, kSlots> slots{};
};

/// dynamic_cast<T*>, remembered. For casts on every frame: each T keeps a memo on each thread.
template <class T, class From>
T* MemoCast(From& object) {
    static thread_local CastMemo memo;
    return static_cast<T*>(memo.Find(object, [](From& from) -> void* { return dynamic_cast<T*>(&from); }));
}

}  // namespace tarnwick
