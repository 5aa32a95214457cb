#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/ref.h"
#include "game/core/game_event.h"

namespace tarnwick {

/// The bus on which the game's subsystems tell each other what happened. The events are in game/core/events/.
/// A destroyed listener drops out by itself. Main thread only.
class GameEventManager {
public:
    /// Subscribes to each of the classes, or unsubscribes: `ChangeListener<PauseEvent, StartPhaseEvent>(*this, true)`.
    /// A second subscription keeps the place of the first.
    template <class... Events, class Listener>
    static void ChangeListener(Listener& listener, bool adding) {
        static_assert(std::is_base_of_v<Object, Listener>, "a listener must be an Object");
        static_assert(sizeof...(Events) > 0 && (std::is_base_of_v<GameEvent, Events> && ...));
        (Change(typeid(Events), listener, adding), ...);
    }
    static void RemoveListenerFromAll(Ref<IGameEventListener> listener);

    /// Calls the listeners of the event's exact class, in the order they subscribed, until one resolves it. One that
    /// leaves meanwhile is spared; one that joins hears the next event. A listener's exception is logged and goes no
    /// further. False when the class never had a listener.
    static bool SendEvent(GameEvent& e);
    static bool SendEvent(GameEvent&& e) { return SendEvent(e); }

private:
    static void Change(const std::type_info& eventClass, Ref<IGameEventListener> listener, bool adding);
};

}  // namespace tarnwick
