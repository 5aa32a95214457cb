#include "engine/core/ref.h"

#include <string>
#include <string_view>

namespace tarnwick {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

// The first Object to be made calls this, so the table is destroyed after every static Object.
Slots& Table() {
    static Slots slots;
    return slots;
}

}  // namespace

std::uint32_t* Handle::generations = nullptr;

Object::Object() {
    Slots& slots = Table();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Handle::generations = slots.generations.data();
    }
    handle.slot = slots.unused.back();
    handle.generation = slots.generations[handle.slot];
    slots.unused.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
    if (!handle.IsAlive()) return;
    // A slot whose generations have run out is retired.
    if (++Table().generations[handle.slot] != 0) Table().unused.push_back(handle.slot);
}

void ThrowAbsentReference(const char* signature) {
    std::string_view type = signature;
    type.remove_prefix(type.find_last_of(": ") + 1);
    throw AbsentReference("followed an absent reference to a " + std::string(type.substr(0, type.find(']'))));
}

}  // namespace tarnwick
