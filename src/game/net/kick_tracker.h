#pragma once

#include <array>
#include <vector>

#include "game/core/net_enums.h"

namespace tarnwick {

/// Who has voted to kick whom, by network number. Other numbers are ignored.
class KickTracker {
public:
    void SetVote(int votingPlayer, int targetPlayer, bool voteToKick) {
        if (!IsNetworkNumber(votingPlayer) || !IsNetworkNumber(targetPlayer)) return;
        votes[targetPlayer - 1][votingPlayer - 1] = voteToKick;
    }
    bool GetVote(int votingPlayer, int targetPlayer) const {
        return IsNetworkNumber(votingPlayer) && IsNetworkNumber(targetPlayer) &&
               votes[targetPlayer - 1][votingPlayer - 1];
    }

    int CountVotes(int targetPlayer) const {
        int count = 0;
        for (int voter = 1; voter <= kLobbySlots; ++voter) count += GetVote(voter, targetPlayer);
        return count;
    }

    /// The others that this player votes against, in order.
    std::vector<int> VotesFromNetworkNumber(int networkNumber) const {
        std::vector<int> targets;
        for (int target = 1; target <= kLobbySlots; ++target) {
            if (target != networkNumber && GetVote(networkNumber, target)) targets.push_back(target);
        }
        return targets;
    }

    /// Forgets the votes by and against the player.
    void ClearPlayer(int player) {
        for (int other = 1; other <= kLobbySlots; ++other) {
            SetVote(player, other, false);
            SetVote(other, player, false);
        }
    }

private:
    std::array<std::array<bool, kLobbySlots>, kLobbySlots> votes{};
};

}  // namespace tarnwick
