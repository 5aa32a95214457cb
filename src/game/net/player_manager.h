#pragma once

#include <memory>
#include <vector>

#include "game/core/animals.h"
#include "game/net/player.h"

namespace tarnwick {

/// The players at this device, in numbered slots, for the whole run.
class PlayerManager {
public:
    static inline int maxPlayers = 5;
    bool firstUserLoggedIn = false;

    static PlayerManager& Instance();

    /// Takes the lowest free number. Absent when every slot is taken.
    Ref<Player> AddPlayer(Ref<Controller> controller);
    /// Absent for an empty slot, and with a warning for a number out of range.
    Ref<Player> GetPlayer(int number) const;
    /// Answers the removed player, which stays usable and is not reset.
    Ref<Player> RemovePlayer(int number);
    void ClearAllPlayers();

    void SetFirstLogin() { firstUserLoggedIn = true; }
    void ClearFirstLogin(bool sendEvent);

    int NumPlayers() const { return static_cast<int>(Players().size()); }
    /// Those present, by number.
    std::vector<Ref<Player>> Players() const;

    /// Every slot, absent where it is empty.
    auto begin() const { return playerList.begin(); }
    auto end() const { return playerList.end(); }

private:
    PlayerManager();
    bool CheckNumber(int number) const;
    Ref<Player> Vacate(int number);

    std::vector<Ref<Player>> playerList;
    /// Removed ones too: others go on reading them.
    std::vector<std::unique_ptr<Player>> everyPlayer;
};

}  // namespace tarnwick
