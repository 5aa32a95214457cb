#include "engine/core/ref.h"

#include <string>
#include <string_view>

namespace tarnwick {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

// Never destroyed: a static that owns an object through a pointer is torn down after anything made later than it, and
// its object still needs the table.
Slots& Table() {
    union Immortal {
        Slots slots;
        Immortal() : slots() {}
        ~Immortal() {}
    };
    static Immortal table;
    return table.slots;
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
