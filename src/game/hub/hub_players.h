#pragma once

#include <array>
#include <set>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class Controller;
class LevelSelectController;
class LobbyPlayer;
class Player;

/// Who is in the tree house: a seat for each lobby player, by network number, and the controllers at this machine
/// whose player is being made. A pad or a key that nobody plays yet joins a new player; one who sits on the couch
/// makes another player at the same controller, to take turns with.
class HubPlayers {
public:
    static constexpr int kSeats = 5;
    using Seats = std::array<Ref<LobbyPlayer>, kSeats>;

    explicit HubPlayers(LevelSelectController& hub) : m(hub) {}

    const Seats& Joined() const { return joined; }
    /// The seats that nobody holds, or whose player has gone inactive.
    int FreeSeats() const;
    bool AnyYetToPick() const;
    bool AnyOfOursYetToPick() const;

    /// The first free seat, for a lobby player who has just been made, unless it has one.
    void Seat(Ref<LobbyPlayer> player);
    /// The lobby's players, as they stand when the tree house is set up.
    void SeatAll();
    void Unseat(const LobbyPlayer& player);
    /// A player made at the couch has arrived.
    void CouchPlayerMade() { makingCouchPlayer = false; }

    /// A new player for an unplayed controller of this machine, unless one is being made for it already.
    void TryAdd(Ref<Controller> controller);
    void Add(Ref<Controller> controller);
    /// True when the player's Accept went to the couch, whether or not a seat was free.
    bool TrySitOnCouch(int seat, LobbyPlayer& player, Controller& sender);

private:
    Routine LogAdded(Ref<Player> player);

    LevelSelectController& m;
    Seats joined{};
    std::set<Ref<Controller>> requesting;
    bool makingCouchPlayer = false;
};

}  // namespace tarnwick
