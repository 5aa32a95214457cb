/*
 * Routes game messages by a table with one row per message id, giving its decoder, its encoder and
 * the rule for who may send it. RegisterNetMessageHandlers walks the table and sets a client
 * handler for each row, and a host handler for rows with a rule. On the host a message is decoded,
 * checked against its sender and sent to all; on a client it is decoded and published as an event.
 */
#include "game/net/message_relay.h"

#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "game/core/events/network_events.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"

namespace tarnwick {
namespace {

/// Who sent a message for the host to relay.
struct Sender {
    const LobbyManager& lobby;
    ConnectionId connection;

    bool IsHost() const { return connection == kOwnConnection; }
};

/// One message id. Records are handled as std::any so that each class costs only its decoder and encoder.
struct MessageRoute {
    MessageId id;
    // The record holds the route's own message class. Rules and encode cast it back with
    // std::any_cast, which throws on any other class, so all functions of a route must agree on
    // it.
    std::any (*decode)(NetReader&);
    Bytes (*encode)(const std::any&);
    /// Null for an id that the host does not relay.
    bool (*mayRelay)(const Sender&, const std::any&);
};

bool Anybody(const Sender&, const std::any&) { return true; }

bool HostOnly(const Sender& sender, const std::any&) { return sender.IsHost(); }

bool RoomOwner(const Sender& sender, const std::any&) { return sender.lobby.IsRoomOwnerOrHost(sender.connection); }

// The field is a template argument because messages name it differently, such as playerNumber,
// networkPlayerNumber or playerNetworkNumber.
template <class Message, int Message::*kPlayerNumber>
bool OwnerOfPlayer(const Sender& sender, const std::any& record) {
    // The host may speak for any player, a client only for those that its connection owns.
    return sender.IsHost() ||
           sender.lobby.OwnsPlayer(sender.connection, std::any_cast<const Message&>(record).*kPlayerNumber);
}

bool Voter(const Sender& sender, const std::any& record) {
    // Unlike OwnerOfPlayer, this makes no exception for the host, which can vote only as a player
    // of its own.
    return sender.lobby.OwnsPlayer(sender.connection, std::any_cast<const MsgVoteToKick&>(record).networkPlayerVoting);
}

// A trap point is the one that a victim's machine awards; the host works out all others.
bool HostOrTrapVictim(const Sender& sender, const std::any& record) {
    return sender.IsHost() || std::any_cast<const MsgPointAwarded&>(record).pointType == PointBlockType::Trap;
}

bool KnownMode(const Sender&, const std::any& record) {
    const GameMode mode = std::any_cast<const MsgSwitchToMode&>(record).toMode;
    // The number comes off the wire and may match no mode, so it is held to the range from
    // FREEPLAY to CHALLENGE. A mode added outside that range would be dropped here.
    return mode >= GameMode::FREEPLAY && mode <= GameMode::CHALLENGE;
}

template <class Message>
constexpr MessageRoute Relayed(decltype(MessageRoute::mayRelay) mayRelay = Anybody, MessageId id = Message::kId) {
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr.
    return {id, [](NetReader& reader) { return std::any(reader.ReadLast<Message>()); },
            [](const std::any& record) { return Encode(std::any_cast<const Message&>(record)); }, mayRelay};
}

template <class Message, int Message::*kPlayerNumber>
constexpr MessageRoute RelayedForOwnPlayer() {
    return Relayed<Message>(OwnerOfPlayer<Message, kPlayerNumber>);
}

template <class Message>
constexpr MessageRoute NotRelayed(MessageId id = Message::kId) {
    // The null rule keeps the host from setting a handler, while clients still decode and publish
    // the message. The id can be given because PartyBoxClosed shares its class with PartyBoxOpen.
    return Relayed<Message>(nullptr, id);
}

// CharacterPicked has no route, so it is dropped wherever it arrives.
constexpr MessageRoute kRoutes[] = {
    Relayed<MsgNetworkClientConnected>(HostOnly),
    Relayed<MsgNetworkClientDisconnected>(HostOnly),
    Relayed<MsgGameRuleSet>(RoomOwner),
    Relayed<MsgSetBlockFrequency>(RoomOwner),
    Relayed<MsgSetAllBlockFrequencies>(RoomOwner),
    Relayed<MsgSendAllBlockFrequencies>(RoomOwner),
    NotRelayed<MsgPartyBoxOpen>(),
    NotRelayed<MsgPartyBoxOpen>(NetMsgTypes::PartyBoxClosed),
    RelayedForOwnPlayer<MsgPiecePicked, &MsgPiecePicked::playerNumber>(),
    RelayedForOwnPlayer<MsgPiecePlaced, &MsgPiecePlaced::playerNumber>(),
    Relayed<MsgPieceDestroyed>(),
    Relayed<MsgCharacterSuccess>(),
    Relayed<MsgProjectileHit>(),
    Relayed<MsgTrapTriggered>(),
    Relayed<MsgPointAwarded>(HostOrTrapVictim),
    NotRelayed<MsgPointsCleared>(),
    NotRelayed<MsgReadyToTallyPoints>(),
    NotRelayed<MsgNetworkSurrogateSpawned>(),
    Relayed<MsgSetNetworkSurrogateVal>(),
    Relayed<MsgSwitchToMode>(KnownMode),
    RelayedForOwnPlayer<MsgBookPiecePicked, &MsgBookPiecePicked::networkPlayerNumber>(),
    RelayedForOwnPlayer<MsgSetPartyPieceID, &MsgSetPartyPieceID::networkPlayerNumber>(),
    Relayed<MsgClientLoadedTreehouse>(),
    Relayed<MsgChat>(),
    Relayed<MsgPortalHasUnlock>(),
    Relayed<MsgUnlockAvailable>(),
    NotRelayed<MsgClientKicked>(),
    Relayed<MsgVoteToKick>(Voter),
    Relayed<MsgConnectionQuality>(),
    Relayed<MsgLobbyVoting>(HostOnly),
    Relayed<MsgPlayerSkillUpdated>(HostOnly),
    Relayed<MsgSetGameModeLock>(HostOnly),
    Relayed<MsgPlayerHandicapSet>(),
    Relayed<MsgAFKPlayer>(),
    RelayedForOwnPlayer<MsgPiecePickedUp, &MsgPiecePickedUp::playerNumber>(),
    RelayedForOwnPlayer<MsgSnapshotLoadingDone, &MsgSnapshotLoadingDone::playerNetworkNumber>(),
    Relayed<MsgShowCredits>(),
    Relayed<MsgCommunicateCharacterOutfits>(HostOnly),
    Relayed<MsgSetCustomPortalInfo>(HostOnly),
    Relayed<MsgLobbyDataUpdated>(),
    Relayed<MsgSetCustomBackground>(),
    Relayed<MsgSetCustomMusic>(),
    Relayed<MsgUpdateVoteKickCounts>(HostOnly),
    RelayedForOwnPlayer<MsgPlayerWantsToRetry, &MsgPlayerWantsToRetry::networkNumber>(),
    Relayed<MsgPlayerReadyToStart>(),
    NotRelayed<MsgPrepareToReloadScene>(),
    Relayed<MsgSetCustomAmbience>(),
    Relayed<MsgProjectileDestroyed>(),
    Relayed<MsgHostEndedGame>(HostOnly),
    Relayed<MsgAFKTimerChanged>(RoomOwner),
    Relayed<MsgPunchingBlockTriggered>(),
    Relayed<MsgApplyRuleset>(RoomOwner),
    Relayed<MsgRulesetDirty>(RoomOwner),
    RelayedForOwnPlayer<MsgForcedPieceSpawned, &MsgForcedPieceSpawned::playerNumber>(),
    RelayedForOwnPlayer<MsgChallengeBoardPosted, &MsgChallengeBoardPosted::playerNumber>(),
};
// The one id without a route is CharacterPicked. A new message id stops the build here until it
// gets a row.
static_assert(std::size(kRoutes) == NetMsgTypes::msgCount - 1);

void DistributeServerMessage(const MessageRoute& route, const Sender& sender, NetReader& reader) {
    // Decoding comes first because some rules look inside the record. What goes out is encoded
    // anew from that record, not copied from the bytes received.
    const std::any record = route.decode(reader);
    if (route.mayRelay(sender, record)) return SendToAll(route.id, route.encode(record));
    Log::Warning("[Net] Dropped message {} ({}), which connection {} may not send.", route.id,
                 NetMsgTypes::GetMessageName(route.id), sender.connection);
}

}  // namespace

void RegisterNetMessageHandlers(LobbyManager& lobby) {
    for (const MessageRoute& route : kRoutes) {
        // The handler keeps a reference to the route, which stays valid because kRoutes has static
        // storage.
        NetClient::Handlers().Set(route.id, lobby, [&route](const NetMessage& message, NetReader& reader) {
            GameEventManager::SendEvent(NetworkMessageReceivedEvent(message, route.decode(reader)));
        });
        // Must come after the client handler is set, since clients need one for these messages
        // too.
        if (!route.mayRelay) continue;
        NetHost::Handlers().Set(route.id, lobby, [&route, &lobby](const NetMessage& message, NetReader& reader) {
            // The sender is taken from the connection that delivered the message, not from
            // anything written in it.
            DistributeServerMessage(route, {lobby, message.connection}, reader);
        });
    }
}

}  // namespace tarnwick
