#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/animals.h"
#include "game/core/level_name.h"

namespace tarnwick {

class LevelSelectController;
class LobbyPlayer;
class UnLockInfo;
class UnlockInfoLibrary;

/// What the tree house offers to earn: a level, an animal or an outfit, waiting behind one level's door with a
/// question mark. Each machine picks its own players' next unlock from their saves and tells the host, which marks the
/// door for everybody; the unlock goes into the level only when the room chooses that door.
class HubUnlocks {
public:
    explicit HubUnlocks(LevelSelectController& hub) : m(hub) {}

    void TakeFrom(const UnlockInfoLibrary& library);
    /// Picks the next unlock of this machine's players, and tells the host where it waits.
    void Offer();
    /// For a test of the tree house: an outfit, or at least the mark, behind the farm's door.
    void MakeOneOnTheFarm();
    /// On the host.
    void SetForPlayer(LobbyPlayer& lobbyPlayer, LevelName targetLevel);
    /// On the host: the marks of players who have left, and their doors' unless another player's unlock waits there.
    void RemoveWithNoPlayer();
    /// The level whose door shows this machine's unlock; RANDOM for none.
    LevelName WaitingIn() const { return waitingIn; }
    /// The room chose that level. A hub left any other way (for a level nobody chose, or for the main menu) takes
    /// its unlocks with it: they wait only behind their own door.
    void NoteChosen(LevelName level) { chosen = waitingIn == level; }
    bool Chosen() const { return chosen; }

    /// The host's marks, by node id.
    std::map<unsigned, LevelName> questionMarks;

private:
    bool AnimalWaitsIn(LevelName targetLevel, Animals animal) const;
    void Announce(LobbyPlayer& lobbyPlayer, LevelName targetLevel);

    LevelSelectController& m;
    std::vector<Ref<UnLockInfo>> characterUnlocks, levelUnlocks, outfitUnlocks;
    LevelName waitingIn = LevelName::RANDOM;
    bool chosen = false;
};

}  // namespace tarnwick
