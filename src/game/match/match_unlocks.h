#pragma once

namespace tarnwick {

class GameControl;
class UnLockInfo;
struct MsgUnlockAvailable;

/// The unlock boxes of a match: what the last match earned each player here is announced to the host as the match
/// starts, and every machine puts a box for it in the level, each at the next of the level's spots.
class MatchUnlocks {
public:
    explicit MatchUnlocks(GameControl& match) : m(match) {}

    /// Tells the host what this machine's players have earned.
    static void Announce();
    void OnAnnounced(const MsgUnlockAvailable& message);
    void CreateBox(UnLockInfo& unlockInfo);

private:
    GameControl& m;
    /// The boxes put so far, which count the spots on.
    int boxes = 0;
};

}  // namespace tarnwick
