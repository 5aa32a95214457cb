#include "game/core/game_event_manager.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"

namespace tarnwick {
namespace {

/// The listeners of one event class. Handlers change the list while it is walked, so one that leaves only leaves a
/// gap, and gaps are closed when no walk is under way.
class ListenerList {
public:
    void Add(Ref<IGameEventListener> listener) {
        CloseGaps();
        AddUnique(listeners, listener);
    }

    void Remove(Ref<IGameEventListener> listener) {
        std::replace(listeners.begin(), listeners.end(), listener, Ref<IGameEventListener>());
    }

    void Dispatch(GameEvent& e) {
        ++walks;
        const std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count && !e.resolved; ++i) {
            if (IGameEventListener* listener = listeners[i].Get()) Call(*listener, e);
        }
        --walks;
        CloseGaps();
    }

private:
    static void Call(IGameEventListener& listener, GameEvent& e) {
        const std::type_info& listenerClass = typeid(listener);
        try {
            listener.HandleEvent(e);
        } catch (const std::exception& error) {
            Log::Caught(fmt::format("Exception while handling {} event on {}: {}", e.ToString(),
                                    TypeName(listenerClass), error.what()));
        }
    }

    void CloseGaps() {
        if (walks == 0) RemoveAbsent(listeners);
    }

    std::vector<Ref<IGameEventListener>> listeners;
    int walks = 0;
};

std::unordered_map<std::type_index, ListenerList>& Listeners() {
    static std::unordered_map<std::type_index, ListenerList> listeners;
    return listeners;
}

// Whoever listens again in the next engine says so again; one that never did is told from one that stopped.
const bool forgetsListeners = Resets::Add(Resets::Engine, [] { Listeners().clear(); });

}  // namespace

std::string GameEvent::ToString() const { return "GameEvent." + TypeName(typeid(*this)); }

void GameEventManager::Change(const std::type_info& eventClass, Ref<IGameEventListener> listener, bool adding) {
    if (adding) {
        Listeners()[eventClass].Add(listener);
    } else if (const auto found = Listeners().find(eventClass); found != Listeners().end()) {
        found->second.Remove(listener);
    }
}

void GameEventManager::RemoveListenerFromAll(Ref<IGameEventListener> listener) {
    for (auto& [eventClass, list] : Listeners()) list.Remove(listener);
}

bool GameEventManager::SendEvent(GameEvent& e) {
    e.sent = true;
    const auto found = Listeners().find(typeid(e));
    if (found == Listeners().end()) return false;

    found->second.Dispatch(e);
    e.resolved = true;
    return true;
}

}  // namespace tarnwick
