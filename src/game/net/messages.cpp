/*
 * Turns message ids into names for the log and forwards encoded messages to the network layer. The
 * name lookup goes by an id's distance from kFirstGameMessageId. The three send functions differ
 * in who transmits and who receives: a client to its host, or the host to everyone or to one
 * connection. None of them looks at the payload or checks the id.
 */
#include "game/net/messages.h"

#include "engine/net/net_client.h"
#include "engine/net/net_host.h"

namespace tarnwick {

// Accepts any id, including ones that are not game messages, so it can be used in a log line
// without a check beforehand. The names are literals, so the returned view stays valid for the
// whole run.
std::string_view NetMsgTypes::GetMessageName(MessageId id) {
    // The order is the rule here: the entry at position i names the id kFirstGameMessageId + i. A
    // new name must therefore stand at the place of its id, as one put in elsewhere shifts the
    // names of all that follow. CharacterPicked keeps its place although the relay has no route
    // for it. More names than msgCount do not compile, while missing ones would leave empty names
    // at the end.
    static constexpr std::array<std::string_view, msgCount> names{"NetworkClientConnected",
                                                                  "NetworkClientDisconnected",
                                                                  "GameRuleSet",
                                                                  "CharacterPicked",
                                                                  "SetBlockFrequency",
                                                                  "SetAllBlockFrequencies",
                                                                  "SendAllBlockFrequencies",
                                                                  "PartyBoxOpen",
                                                                  "PartyBoxClosed",
                                                                  "PiecePicked",
                                                                  "PiecePlaced",
                                                                  "PieceDestroyed",
                                                                  "CharacterSuccess",
                                                                  "ProjectileHit",
                                                                  "TrapTriggered",
                                                                  "PointAwared",
                                                                  "PointsCleared",
                                                                  "ReadyToTallyPoints",
                                                                  "NetworkSurrogateSpawned",
                                                                  "SetNetworkSurrogateVal",
                                                                  "SwitchToMode",
                                                                  "BookPiecePicked",
                                                                  "SetPartyPieceID",
                                                                  "ClientLoadedTreehouse",
                                                                  "ChatSent",
                                                                  "PortalHasUnlock",
                                                                  "UnlockAvailable",
                                                                  "ClientKicked",
                                                                  "VoteToKick",
                                                                  " ConnectionQuality",
                                                                  "LobbyVoting",
                                                                  " PlayerSkillUpdated",
                                                                  " SetGameModeLock",
                                                                  " PlayerHandicapSet",
                                                                  "AFKPlayer",
                                                                  "PiecePickedUp",
                                                                  "SnapshotLoadingDone",
                                                                  "ShowCredits",
                                                                  "CommunicateCharacterOutfits",
                                                                  "SetCustomPortalInfo",
                                                                  "LobbyDataUpdated",
                                                                  "SetCustomBackground",
                                                                  "SetCustomMusic",
                                                                  "UpdateVoteKickCounts",
                                                                  "PlayerWantsToRetry",
                                                                  "PlayerReadyToStart",
                                                                  "PrepareToReloadScene",
                                                                  "SetCustomAmbience",
                                                                  "ProjectileDestroyed",
                                                                  "HostendedGame",
                                                                  "AFKTimerChanged",
                                                                  "PunchingBlockTriggered",
                                                                  "ApplyRuleset",
                                                                  "RulesetDirty",
                                                                  "ForcedPieceSpawned",
                                                                  "ChallengeBoardPosted"};
    // The first game message gets index 0, and the id three above it gets 3, which is
    // CharacterPicked. An id just below the first gives -1.
    const int index = id - kFirstGameMessageId;
    // Both ends are tested because ids below the game's range give a negative index, and those
    // from msgCount upwards lie past the table.
    return index >= 0 && index < msgCount ? names[index] : "unknown";
}

// Goes out through this machine's client side. If the id has a relay rule, the host checks the
// sender against it before passing the message on to all.
void SendToHost(MessageId id, ByteView payload) { NetClient::Send(id, payload); }

// Starts at the host, so no relay rule is applied on this path. DistributeServerMessage calls it
// only after its own check, and host code such as the skill tracker sends its results to everyone
// without one.
void SendToAll(MessageId id, ByteView payload) { NetHost::SendToAll(id, payload); }

// Reaches a single connection. The id and payload have the same form as in SendToAll, so the
// client's handler for that id treats both alike.
void SendToClient(ConnectionId connection, MessageId id, ByteView payload) { NetHost::SendTo(connection, id, payload); }

}  // namespace tarnwick
