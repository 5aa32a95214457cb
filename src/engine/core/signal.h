#pragma once

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace tarnwick {

/// Callbacks that run in the order they were connected. Each ends with its owner; an exception ends only that one.
template <class... Args>
class Signal {
public:
    void Connect(Object& owner, std::function<void(Args...)> callback) {
        slots.push_back({owner.GetHandle(), std::move(callback)});
    }
    template <class Owner, class Class>
    void Connect(Owner& owner, void (Class::*method)(Args...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    void Disconnect(const Object& owner) {
        std::erase_if(slots, [&](const Slot& slot) { return slot.owner == owner.GetHandle(); });
    }
    void Clear() { slots.clear(); }

    /// Calls those that were connected when it began.
    void Emit(Args... args) {
        std::erase_if(slots, [](const Slot& slot) { return !slot.owner.IsAlive(); });
        for (const Slot& slot : std::vector(slots)) {
            if (slot.owner.IsAlive()) Guarded("a signal's callback", [&] { slot.callback(args...); });
        }
    }

private:
    struct Slot {
        Handle owner;
        std::function<void(Args...)> callback;
    };
    std::vector<Slot> slots;
};

}  // namespace tarnwick
