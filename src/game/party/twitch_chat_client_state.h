#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/net/net_call.h"
#include "engine/net/net_component.h"
#include "engine/net/synced.h"

namespace tarnwick {

/// One row of the viewers' top list.
struct VoteState {
    int pickableIndex = -1;  // the block number shown; -1 for an empty row
    int votes = 0;
    bool newVotes = false;  // flips whenever the row's item gains a vote

    static auto Fields(auto& m) { return std::tie(m.pickableIndex, m.votes, m.newVotes); }
    bool operator==(const VoteState&) const = default;
};

/// The viewers' votes, as every machine sees them: the host spawns one while voting is on and writes it.
class TwitchChatClientState : public NetComponent {
public:
    static constexpr int kRows = 8;
    static Ref<TwitchChatClientState> Instance() { return instance; }
    static inline Ref<TwitchChatClientState> instance;

    SyncedList<VoteState> syncListVoteStates{*this, "SyncListVoteStates"};
    Synced<bool> showTwitchVoteWidget{*this, false};
    Synced<std::string> channelName{*this};
    Synced<int> numberOfVotes{*this, 0};
    /// Network numbers of the players who took a voted item this round.
    SyncedList<int> playersWithTwitchItem{*this, "playersWithTwitchItem"};

    void AddPlayerWithTwitchItem(int networkNumber);
    bool HasPlayerWithTwitchItem(int networkNumber) const;

    void UserVotedMessage(std::string username);
    void ClearUserVotedMessages();
    void DistributeVoteIntoPartyBox(int numberToPutIntoPartyBox);
    void UserPlacedTwitchPiece(std::vector<std::string> fireworksUsernames, Vec3 position);

    ClientCall<&TwitchChatClientState::UserVotedMessage> rpcUserVotedMessage{*this, "RpcUserVotedMessage"};
    ClientCall<&TwitchChatClientState::ClearUserVotedMessages> rpcClearUserVotedMessages{*this,
                                                                                         "RpcClearUserVotedMessages"};
    ClientCall<&TwitchChatClientState::DistributeVoteIntoPartyBox> rpcDistributeVoteIntoPartyBox{
        *this, "RpcDistributeVoteIntoPartyBox"};
    ClientCall<&TwitchChatClientState::UserPlacedTwitchPiece> rpcUserPlacedTwitchPiece{*this,
                                                                                       "RpcUserPlacedTwitchPiece"};

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tarnwick
