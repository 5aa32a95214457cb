#pragma once

#include <string>
#include <typeinfo>

namespace tarnwick {

/// The base of everything sent through GameEventManager. An event is made for one sending.
class GameEvent {
public:
    bool sent = false;
    /// Once set, no further listener hears the event.
    bool resolved = false;

    virtual ~GameEvent() = default;

    void Resolve() { resolved = true; }
    /// As in "GameEvent.StartPhaseEvent".
    virtual std::string ToString() const;

    template <class T>
    bool Is() const {
        return typeid(*this) == typeid(T);
    }
    /// Null unless the event's class is exactly T: `if (auto* start = e.As<StartPhaseEvent>())`
    template <class T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }
};

/// A listener is also an Object (every component is), which is how the bus knows when it has gone.
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void HandleEvent(GameEvent& e) = 0;
};

}  // namespace tarnwick
