#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "game/input/input_key.h"

namespace tarnwick {

class InventoryBook;
class LevelSelectController;
class LobbyPlayer;

/// The tree house's book, which holds the tablet, the rules, the level terminal and the modifiers' display. It is
/// interface alone: a machine that nobody looks at (the dedicated host) builds none of it, and is ready at once. What
/// waits for the book runs once it is ready, which is also when the hub's set-up is finished.
class HubRuleBook {
public:
    explicit HubRuleBook(LevelSelectController& hub) : m(hub) {}

    /// Absent until it is made, and where nobody looks.
    Ref<InventoryBook> Book() const { return book; }
    bool Ready() const { return ready; }
    /// Runs the action now if the book is ready, and otherwise once it is.
    void WhenReady(std::function<void()> action);
    void Make();
    void OpenAt(bool rules) const;
    /// A player's key opens the book or puts it away; false when the key is not the book's.
    bool Toggle(LobbyPlayer& player, InputKey key);
    void Destroy() const;

private:
    Routine Build();
    void BecomeReady();
    Routine TurnToTablet();

    LevelSelectController& m;
    Ref<InventoryBook> book;
    bool ready = false;
    std::vector<std::function<void()>> waiting;
};

}  // namespace tarnwick
