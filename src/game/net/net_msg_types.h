/*
 * Numbers the game's messages in one run and gives the size of that run. The message structs take
 * their kId from here, and the senders put that number on the wire, so machines in one session
 * must agree on every value. Only the first id is set outright; the rest follow from their
 * position, and the numbers in the margin are there for reading logs, not for the compiler.
 */
#pragma once

#include <string_view>

#include "engine/net/net_types.h"

namespace tarnwick {

/// The ids of the game's messages. Their order is protocol: a new one goes at the end.
struct NetMsgTypes {
    // Unscoped but nested in the struct, so the names need the NetMsgTypes prefix yet still
    // convert to MessageId without a cast, as the kId constants require. The fixed underlying type
    // keeps the ids as wide as MessageId.
    enum : MessageId {
        NetworkClientConnected = kFirstGameMessageId,  // 48
        NetworkClientDisconnected,                     // 49
        GameRuleSet,                                   // 50
        CharacterPicked,                               // 51
        SetBlockFrequency,                             // 52
        SetAllBlockFrequencies,                        // 53
        SendAllBlockFrequencies,                       // 54
        PartyBoxOpen,                                  // 55
        // Holds its slot although no struct uses it as kId. Removing it would move each later id
        // down by one, so PiecePicked would become 56 instead of 57.
        PartyBoxClosed,                                // 56
        PiecePicked,                                   // 57
        PiecePlaced,                                   // 58
        PieceDestroyed,                                // 59
        CharacterSuccess,                              // 60
        ProjectileHit,                                 // 61
        TrapTriggered,                                 // 62
        PointAwarded,                                  // 63
        PointsCleared,                                 // 64
        ReadyToTallyPoints,                            // 65
        NetworkSurrogateSpawned,                       // 66
        SetNetworkSurrogateVal,                        // 67
        SwitchToMode,                                  // 68
        BookPiecePicked,                               // 69
        SetPartyPieceID,                               // 70
        ClientLoadedTreehouse,                         // 71
        ChatSent,                                      // 72
        PortalHasUnlock,                               // 73
        UnlockAvailable,                               // 74
        ClientKicked,                                  // 75
        VoteToKick,                                    // 76
        ConnectionQuality,                             // 77
        LobbyVoting,                                   // 78
        PlayerSkillUpdated,                            // 79
        SetGameModeLock,                               // 80
        PlayerHandicapSet,                             // 81
        AFKPlayer,                                     // 82
        PiecePickedUp,                                 // 83
        SnapshotLoadingDone,                           // 84
        ShowCredits,                                   // 85
        CommunicateCharacterOutfits,                   // 86
        SetCustomPortalInfo,                           // 87
        LobbyDataUpdated,                              // 88
        SetCustomBackground,                           // 89
        SetCustomMusic,                                // 90
        UpdateVoteKickCounts,                          // 91
        PlayerWantsToRetry,                            // 92
        PlayerReadyToStart,                            // 93
        PrepareToReloadScene,                          // 94
        SetCustomAmbience,                             // 95
        ProjectileDestroyed,                           // 96
        HostEndedGame,                                 // 97
        AFKTimerChanged,                               // 98
        PunchingBlockTriggered,                        // 99
        ApplyRuleset,                                  // 100
        RulesetDirty,                                  // 101
        ForcedPieceSpawned,                            // 102
        ChallengeBoardPosted,                          // 103
    };
    // Counts from the first id to the last, both included: 103 + 1 - 48 = 56. It names the last
    // enumerator, so an id added at the end must replace ChallengeBoardPosted here. It is a count
    // and not a highest id; a table of this size is indexed by id minus kFirstGameMessageId.
    static constexpr int msgCount = ChallengeBoardPosted + 1 - kFirstGameMessageId;

    /// For log lines; "unknown" for any other id.
    static std::string_view GetMessageName(MessageId id);
};

}  // namespace tarnwick
