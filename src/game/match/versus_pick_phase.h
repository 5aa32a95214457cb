#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace tarnwick {

class PickableBlock;
class VersusControl;

/// The pick of a party round: the boxes it deals, each opened for the players to take an item from, or the host's draw
/// of an item for each player, weighed by how the last run went and how full the level is.
class VersusPickPhase {
public:
    explicit VersusPickPhase(VersusControl& match) : m(match) {}

    /// The boxes of this round, the first of which comes next.
    void Deal(int boxes) {
        boxesLeft = boxes;
        secondBox = false;
    }
    /// On the host, as the pieces of the box before come out.
    void OpenNextBox() {
        secondBox = true;
        --boxesLeft;
    }
    int BoxesLeft() const { return boxesLeft; }
    /// How hard the host made the last box, from 0 to 1.
    float TargetDifficulty() const { return targetDifficulty; }
    /// Why the last box was filled as it was, when the template asks for it.
    const std::vector<std::string>& DebugLines() const { return debugLines; }

    void ShowBox();
    /// The timer, the placements and, on the host, the box's difficulty and the items it holds.
    void Prepare(bool chooseItems);
    /// Hands each player an item of the host's choice, votes from the stream's chat first.
    void DrawForEverybody();
    /// The draw a second from now, on every machine.
    Routine DrawAfterASecond();
    void OnForcedItem(int networkNumber, int pickableIndex, bool isTwitchItem);
    void OnForcedVariant(int networkNumber, int basePickableIndex, int variantIndex, bool isTwitchItem);
    void NoteForcedItemArrived(int networkNumber) { forcedArrived.insert(networkNumber); }

private:
    void CountLastRun();
    /// False when the block table does not know the item.
    bool ForceItem(int networkNumber, const PickableBlock& item, bool isTwitchItem);
    void SignalForcedItemArrived(int networkNumber) const;
    Routine WaitThenBringOutCursors(bool everybodyHasAPiece);

    VersusControl& m;
    int boxesLeft = 1;
    bool secondBox = false;
    float targetDifficulty = 0;
    std::vector<std::string> debugLines;
    /// By network number: the players whose drawn item has arrived, or who get none.
    std::set<int> forcedArrived;
};

}  // namespace tarnwick
