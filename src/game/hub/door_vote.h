#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class LevelPortal;
class LevelSelectController;
class LobbyPlayer;
class VoteArrow;

/// The host's vote on the tree house's doors. Once everybody who can vote stands on a door's button, a countdown runs;
/// then the votes lock, and a split vote is settled by taking the arrows away one by one at random, until one door is
/// left, which is launched.
class DoorVote {
public:
    explicit DoorVote(LevelSelectController& hub) : m(hub) {}

    /// One frame, on the host.
    void Step();
    void OnCharacterVote(Ref<LobbyPlayer> lobbyPlayer, bool voting);
    /// The vote may run on the counts of this frame: of the `slots` taken, `waiting` (the couch's sitters and a
    /// dedicated host's invisible placeholder) never stand on a button.
    bool MayVote(int inPlay, int slots, int waiting) const;

    bool CountingDown() const { return readyStarted; }
    bool Casting() const { return castingVotes; }
    /// In the order in which the arrows joined the vote.
    const std::vector<std::pair<Ref<VoteArrow>, Ref<LevelPortal>>>& Contenders() const { return arrowsInContention; }
    /// Seconds before a cancelled countdown may start again.
    float CoolDownLeft() const { return countDownCoolDownTimer; }

private:
    int CountInPlay() const;
    bool Contested() const;
    void CancelCountdown();
    void StartCountdown();
    void LockTheVotes();
    Routine FlashLights();
    Routine RemoveArrows();
    Routine LetPortalGo(Ref<LevelPortal> portal);

    LevelSelectController& m;
    bool readyStarted = false;
    bool castingVotes = false;
    bool votingDone = false;
    std::vector<Ref<LobbyPlayer>> readyCountList;
    float readyTimer = 0;
    std::vector<std::pair<Ref<VoteArrow>, Ref<LevelPortal>>> arrowsInContention;
    float countDownCoolDownTimer = 0;
};

}  // namespace tarnwick
