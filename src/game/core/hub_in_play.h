#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class PlayerJoinIndicator;
class ZoomCamera;

/// The tree house, as the animals in it ask after it. The hub is the one answer, and makes itself known through
/// `find`.
class HubInPlay {
public:
    virtual ~HubInPlay() = default;

    /// Absent outside the tree house.
    static Ref<HubInPlay> Current() { return find ? find() : nullptr; }
    /// Set once by the hub's own code.
    static inline Ref<HubInPlay> (*find)() = nullptr;

    /// The board's entry of each player, by network number less 1.
    virtual const std::vector<Ref<PlayerJoinIndicator>>& JoinIndicators() const = 0;
    /// A player of this machine has joined and has yet to pick an animal.
    virtual bool SelfJoinedPlayersNoSelect() const = 0;

    // What the save's cheats ask of it.

    /// On the machine that runs the tree house, grows its tree to the stage given; elsewhere does nothing.
    virtual void GrowTreeTo(int stage) = 0;

    // What the cursors and the tablet's screens ask of the tree house.
    /// The count before a level loads is showing its last number.
    virtual bool CountdownAlmostOver() const = 0;
    /// Follows the players' animals and cursors.
    virtual Ref<ZoomCamera> FollowCamera() const = 0;
    /// Everybody leaves the tree house for the main menu.
    virtual void BackToMainMenu() = 0;
};

}  // namespace tarnwick
