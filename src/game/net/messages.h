/*
 * Defines the payloads of the game's messages as plain structs, and the typed senders that put
 * them on the network. A struct pairs a message id, kId, with Fields, which ties its members by
 * reference in declaration order. The senders encode a struct and hand kId and the bytes to the
 * raw overload of the same name. Because Fields takes auto&, one function yields const references
 * for a const message and writable ones for a message being filled. A new member must be added to
 * Fields too, and its place there must match on both ends.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/net/wire.h"
#include "game/core/animals.h"
#include "game/core/background_type.h"
#include "game/core/game_mode.h"
#include "game/core/handicap_action.h"
#include "game/core/level_name.h"
#include "game/core/net_enums.h"
#include "game/core/played_snapshot_info.h"
#include "game/core/point_block_type.h"
#include "game/core/portal_id.h"
#include "game/core/rotation_directions.h"
#include "game/core/tablet_rule.h"
#include "game/net/net_msg_types.h"
#include "game/save/unlock_type.h"

namespace tarnwick {

// A machine never acts on a message as it sends it. The host passes it on to every client, the sender too, where it
// arrives as a NetworkMessageReceivedEvent: `if (auto* placed = MessageOf<MsgPiecePlaced>(e))`. Player numbers are
// network numbers, and like every other field only a peer's claim. message_relay.cpp says who may send what.

enum class EmoteMeanings;

// The id alone is the news. NetworkPlayerTracker::AddLobbyPlayer sends this just before it stores
// the player's lobby id, so a receiver learns that somebody joined but has to find out elsewhere
// who it was.
struct MsgNetworkClientConnected {
    static constexpr MessageId kId = NetMsgTypes::NetworkClientConnected;
    // std::tie() with no arguments gives an empty tuple, so a message without data still offers
    // the same Fields as the others. The parameter has no name because nothing is read from it.
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgNetworkClientDisconnected {
    static constexpr MessageId kId = NetMsgTypes::NetworkClientDisconnected;
    int playerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.playerNetworkNumber); }
};

struct MsgGameRuleSet {
    static constexpr MessageId kId = NetMsgTypes::GameRuleSet;
    // The empty braces value-initialise the member, so a default-built message holds a defined
    // value here instead of an indeterminate one. The other members of such types in these structs
    // do the same.
    TabletRule newRule{};
    int value = 0;
    int value2 = 0;
    bool valueb = false;
    static auto Fields(auto& m) { return std::tie(m.newRule, m.value, m.value2, m.valueb); }
};

struct MsgCharacterPicked {
    static constexpr MessageId kId = NetMsgTypes::CharacterPicked;
    Animals animal{};
    int playerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.animal, m.playerNetworkNumber); }
};

// Sets one block, whereas MsgSetAllBlockFrequencies applies a single number to all and
// MsgSendAllBlockFrequencies carries a list. Both members are ints, so a positional initialiser
// with the two swapped still compiles; {3, 0} means block 3 at frequency 0.
struct MsgSetBlockFrequency {
    static constexpr MessageId kId = NetMsgTypes::SetBlockFrequency;
    int blockIndex = 0;
    int frequency = 0;
    static auto Fields(auto& m) { return std::tie(m.blockIndex, m.frequency); }
};

struct MsgSetAllBlockFrequencies {
    static constexpr MessageId kId = NetMsgTypes::SetAllBlockFrequencies;
    int frequency = 0;  // -1 for each block's default, 0 for none
    static auto Fields(auto& m) { return std::tie(m.frequency); }
};

struct MsgSendAllBlockFrequencies {
    static constexpr MessageId kId = NetMsgTypes::SendAllBlockFrequencies;
    // An entry's position is its only label, so none can be left out: in {5, 0, 2} the 2 belongs
    // to index 2 only because two entries stand before it. Dropping the 0 would move the 2 to
    // index 1.
    std::vector<int> frequencies;  // by block number
    static auto Fields(auto& m) { return std::tie(m.frequencies); }
};

/// PartyBoxClosed is read as this too.
struct MsgPartyBoxOpen {
    // The typed senders take the id from here, so this struct goes out through them as
    // PartyBoxOpen, 55, whether isOpen is true or false. PartyBoxClosed, 56, is the one id without
    // a struct of its own; only the raw overloads, which take the id separately, can send it.
    static constexpr MessageId kId = NetMsgTypes::PartyBoxOpen;
    bool isOpen = false;
    bool isExtraBox = false;
    static auto Fields(auto& m) { return std::tie(m.isOpen, m.isExtraBox); }
};

struct MsgPiecePicked {
    static constexpr MessageId kId = NetMsgTypes::PiecePicked;
    NetId pickableNetId = 0;  // 0 when nothing was picked
    int playerNumber = 0;
    int pieceId = 0;
    static auto Fields(auto& m) { return std::tie(m.pickableNetId, m.playerNumber, m.pieceId); }
};

// The position, scale and rotation are tied unconditionally, so they are part of the message even
// when pieceId is 0 for a skip. A receiver has to look at pieceId before it makes use of them.
struct MsgPiecePlaced {
    static constexpr MessageId kId = NetMsgTypes::PiecePlaced;
    int playerNumber = 0;
    Vec3 piecePosition;
    Vec3 pieceScale;
    Quat pieceRotation;
    int pieceId = 0;  // 0 when the player skips
    bool pieceWasMoved = false;
    bool resetPosition = false;
    static auto Fields(auto& m) {
        return std::tie(m.playerNumber, m.piecePosition, m.pieceScale, m.pieceRotation, m.pieceId, m.pieceWasMoved,
                        m.resetPosition);
    }
};

// The block id travels with a scene load number, which a receiver can compare with its own to tell
// whether the id refers to the load it is in.
struct MsgPieceDestroyed {
    static constexpr MessageId kId = NetMsgTypes::PieceDestroyed;
    int blockId = 0;
    int sceneLoadNumber = 0;
    int machineNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.blockId, m.sceneLoadNumber, m.machineNetworkNumber); }
};

struct MsgCharacterSuccess {
    static constexpr MessageId kId = NetMsgTypes::CharacterSuccess;
    int networkPlayerNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.networkPlayerNumber); }
};

struct MsgProjectileHit {
    static constexpr MessageId kId = NetMsgTypes::ProjectileHit;
    NetId projectileId = 0;
    NetId collidedWith = 0;
    Vec3 hitPosition;
    static auto Fields(auto& m) { return std::tie(m.projectileId, m.collidedWith, m.hitPosition); }
};

struct MsgTrapTriggered {
    static constexpr MessageId kId = NetMsgTypes::TrapTriggered;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgPointAwarded {
    static constexpr MessageId kId = NetMsgTypes::PointAwarded;
    int playerNumber = 0;
    PointBlockType pointType{};
    bool alwaysAward = false;
    static auto Fields(auto& m) { return std::tie(m.playerNumber, m.pointType, m.alwaysAward); }
};

struct MsgPointsCleared {
    static constexpr MessageId kId = NetMsgTypes::PointsCleared;
    bool clearAll = false;
    static auto Fields(auto& m) { return std::tie(m.clearAll); }
};

struct MsgReadyToTallyPoints {
    static constexpr MessageId kId = NetMsgTypes::ReadyToTallyPoints;
    static auto Fields(auto&) { return std::tie(); }
};

// Links a surrogate's net id to a piece id. MsgSetNetworkSurrogateVal names its target by net id
// alone, so this is the message that says which piece a surrogate belongs to.
struct MsgNetworkSurrogateSpawned {
    static constexpr MessageId kId = NetMsgTypes::NetworkSurrogateSpawned;
    NetId netSurrogateId = 0;
    int spawnedForPieceId = 0;
    static auto Fields(auto& m) { return std::tie(m.netSurrogateId, m.spawnedForPieceId); }
};

struct MsgSetNetworkSurrogateVal {
    static constexpr MessageId kId = NetMsgTypes::SetNetworkSurrogateVal;
    // The numbers travel in valueType, so renumbering them changes what the other end reads. Bool,
    // int, float and string have a member each below; kVoid and kTrigger have none, as their kind
    // is all they say.
    static constexpr int kVoid = 0, kBool = 1, kInt = 2, kFloat = 3, kString = 4, kTrigger = 5;
    NetId netSurrogateId = 0;
    // Nothing derives this from the member that was filled, and it starts at kVoid. A sender that
    // puts 7 in intVal must also set kInt here, or the message still says it holds no value.
    int valueType = kVoid;
    bool boolVal = false;
    int intVal = 0;
    float floatVal = 0;
    std::string stringVal;
    static auto Fields(auto& m) {
        // The four value members are tied whatever valueType says, so the layout is the same for
        // every kind. An int message therefore also carries false, 0 and an empty string in the
        // members it leaves alone.
        return std::tie(m.netSurrogateId, m.valueType, m.boolVal, m.intVal, m.floatVal, m.stringVal);
    }
};

struct MsgSwitchToMode {
    static constexpr MessageId kId = NetMsgTypes::SwitchToMode;
    GameMode toMode{};
    static auto Fields(auto& m) { return std::tie(m.toMode); }
};

// Here pieceNumber comes first and the player second, while MsgSetPartyPieceID begins with the
// player. All of these are ints, so designated initialisers are the surer way to fill them. Note
// that pieceNumber and pieceId are separate members.
struct MsgBookPiecePicked {
    static constexpr MessageId kId = NetMsgTypes::BookPiecePicked;
    int pieceNumber = 0;
    int networkPlayerNumber = 0;
    // The transform members below are tied whether this is set or not, so their presence says
    // nothing; only this flag does. The same goes for canSetCustomColor and customColor, which
    // starts as kClear.
    bool setTransform = false;
    Vec3 piecePosition;
    Vec3 pieceScale;
    Quat pieceRotation;
    int pieceId = 0;
    RotationDirections pieceRotationDirection{};
    bool canSetCustomColor = false;
    Color customColor = colors::kClear;
    int damageLevel = 0;
    static auto Fields(auto& m) {
        return std::tie(m.pieceNumber, m.networkPlayerNumber, m.setTransform, m.piecePosition, m.pieceScale,
                        m.pieceRotation, m.pieceId, m.pieceRotationDirection, m.canSetCustomColor, m.customColor,
                        m.damageLevel);
    }
};

struct MsgSetPartyPieceID {
    static constexpr MessageId kId = NetMsgTypes::SetPartyPieceID;
    int networkPlayerNumber = 0;
    int pieceId = 0;
    static auto Fields(auto& m) { return std::tie(m.networkPlayerNumber, m.pieceId); }
};

struct MsgClientLoadedTreehouse {
    static constexpr MessageId kId = NetMsgTypes::ClientLoadedTreehouse;
    int networkPlayerNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.networkPlayerNumber); }
};

struct MsgChat {
    static constexpr MessageId kId = NetMsgTypes::ChatSent;
    int networkPlayerNumber = 0;
    // The enum is only declared above, without its enumerators. For a scoped enum that fixes the
    // underlying type as int, which is enough to store it and start it at zero here, and the full
    // definition must keep that type.
    EmoteMeanings emoteType{};
    std::string messageText;
    bool isChatMessage = false;
    static auto Fields(auto& m) { return std::tie(m.networkPlayerNumber, m.emoteType, m.messageText, m.isChatMessage); }
};

struct MsgPortalHasUnlock {
    static constexpr MessageId kId = NetMsgTypes::PortalHasUnlock;
    int playerNetworkNumber = 0;
    LevelName levelWithUnlock{};
    static auto Fields(auto& m) { return std::tie(m.playerNetworkNumber, m.levelWithUnlock); }
};

// Names its player by connection and local number, and unlike most player messages here has no
// network number. Both parts are needed, since a local number means something only on its own
// machine.
struct MsgUnlockAvailable {
    static constexpr MessageId kId = NetMsgTypes::UnlockAvailable;
    tarnwick::UnlockType unlockType{};
    Animals associatedCharacter{};
    LevelName associatedLevel{};
    int outfitNumber = 0;
    std::string displayName;
    int connid = 0;  // the sender's NetClient::Connection()
    int playerLocalNumber = 0;
    static auto Fields(auto& m) {
        return std::tie(m.unlockType, m.associatedCharacter, m.associatedLevel, m.outfitNumber, m.displayName, m.connid,
                        m.playerLocalNumber);
    }
};

struct MsgClientKicked {
    static constexpr MessageId kId = NetMsgTypes::ClientKicked;
    int networkPlayerNumber = 0;
    KickReasons kickReason{};
    static auto Fields(auto& m) { return std::tie(m.networkPlayerNumber, m.kickReason); }
};

struct MsgVoteToKick {
    static constexpr MessageId kId = NetMsgTypes::VoteToKick;
    int networkPlayerToKick = 0;
    int networkPlayerVoting = 0;
    bool voteToKick = false;  // false withdraws the vote
    static auto Fields(auto& m) { return std::tie(m.networkPlayerToKick, m.networkPlayerVoting, m.voteToKick); }
};

struct MsgConnectionQuality {
    static constexpr MessageId kId = NetMsgTypes::ConnectionQuality;
    int networkPlayerNumber = 0;
    // The bare name is the type from the namespace. The message id spelled the same way lives
    // inside NetMsgTypes and is reached only through it, so the two do not clash.
    ConnectionQuality quality{};
    static auto Fields(auto& m) { return std::tie(m.networkPlayerNumber, m.quality); }
};

struct MsgLobbyVoting {
    static constexpr MessageId kId = NetMsgTypes::LobbyVoting;
    bool voteStarted = false;
    static auto Fields(auto& m) { return std::tie(m.voteStarted); }
};

struct MsgPlayerSkillUpdated {
    static constexpr MessageId kId = NetMsgTypes::PlayerSkillUpdated;
    int networkPlayerNumber = 0;
    double skillMean = 0;
    double skillStdDev = 0;
    static auto Fields(auto& m) { return std::tie(m.networkPlayerNumber, m.skillMean, m.skillStdDev); }
};

struct MsgSetGameModeLock {
    static constexpr MessageId kId = NetMsgTypes::SetGameModeLock;
    bool locked = false;
    static auto Fields(auto& m) { return std::tie(m.locked); }
};

// The handicap comes before the player number, and both are ints. A positional {50, 2} means a
// handicap of 50 for player 2; the reverse order would compile just as well.
struct MsgPlayerHandicapSet {
    static constexpr MessageId kId = NetMsgTypes::PlayerHandicapSet;
    int handicap = 0;
    int networkPlayerNumber = 0;
    HandicapAction action{};
    static auto Fields(auto& m) { return std::tie(m.handicap, m.networkPlayerNumber, m.action); }
};

struct MsgAFKPlayer {
    static constexpr MessageId kId = NetMsgTypes::AFKPlayer;
    bool isAFK = false;
    int playerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.isAFK, m.playerNetworkNumber); }
};

struct MsgPiecePickedUp {
    static constexpr MessageId kId = NetMsgTypes::PiecePickedUp;
    int playerNumber = 0;
    int pieceId = 0;
    static auto Fields(auto& m) { return std::tie(m.playerNumber, m.pieceId); }
};

struct MsgSnapshotLoadingDone {
    static constexpr MessageId kId = NetMsgTypes::SnapshotLoadingDone;
    int playerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.playerNetworkNumber); }
};

struct MsgShowCredits {
    static constexpr MessageId kId = NetMsgTypes::ShowCredits;
    static auto Fields(auto&) { return std::tie(); }
};

// The outfit list is tied to an animal, with no player number in the message, so a receiver that
// needs the player has to work it out from the animal.
struct MsgCommunicateCharacterOutfits {
    static constexpr MessageId kId = NetMsgTypes::CommunicateCharacterOutfits;
    Animals animal{};
    std::vector<int> outfitArray;
    static auto Fields(auto& m) { return std::tie(m.animal, m.outfitArray); }
};

struct MsgSetCustomPortalInfo {
    static constexpr MessageId kId = NetMsgTypes::SetCustomPortalInfo;
    tarnwick::PortalID portalId{};
    LevelName targetLevel{};
    std::string snapshotName;
    std::string code;
    std::string authorAccountID;  // empty when there is no author
    std::string authorDisplayName;
    // Value-initialised, so it holds a platform value even when there is no author. Test
    // authorAccountID for emptiness instead of reading anything into this member.
    SocialPlatform authorPlatform{};
    std::string authorPlatformID;
    static auto Fields(auto& m) {
        return std::tie(m.portalId, m.targetLevel, m.snapshotName, m.code, m.authorAccountID, m.authorDisplayName,
                        m.authorPlatform, m.authorPlatformID);
    }
};

struct MsgLobbyDataUpdated {
    static constexpr MessageId kId = NetMsgTypes::LobbyDataUpdated;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgSetCustomBackground {
    static constexpr MessageId kId = NetMsgTypes::SetCustomBackground;
    BackgroundType newBackground{};
    static auto Fields(auto& m) { return std::tie(m.newBackground); }
};

struct MsgSetCustomMusic {
    static constexpr MessageId kId = NetMsgTypes::SetCustomMusic;
    LevelName newLevelMusic{};
    static auto Fields(auto& m) { return std::tie(m.newLevelMusic); }
};

// Carries a count for one player, while MsgVoteToKick carries a single voter's choice.
struct MsgUpdateVoteKickCounts {
    static constexpr MessageId kId = NetMsgTypes::UpdateVoteKickCounts;
    int networkNumber = 0;
    int votes = 0;
    static auto Fields(auto& m) { return std::tie(m.networkNumber, m.votes); }
};

struct MsgPlayerWantsToRetry {
    static constexpr MessageId kId = NetMsgTypes::PlayerWantsToRetry;
    int networkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.networkNumber); }
};

struct MsgPlayerReadyToStart {
    static constexpr MessageId kId = NetMsgTypes::PlayerReadyToStart;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgPrepareToReloadScene {
    static constexpr MessageId kId = NetMsgTypes::PrepareToReloadScene;
    GameMode reloadToMode{};
    // Tied as one element, so the wire code has to know how to read and write the whole type, and
    // a change to its layout changes this message too.
    PlayedSnapshotInfo snapshotInfo;
    static auto Fields(auto& m) { return std::tie(m.reloadToMode, m.snapshotInfo); }
};

// The payload is a single LevelName, just as in MsgSetCustomMusic, so only the id tells the two
// apart: 95 here, 90 there.
struct MsgSetCustomAmbience {
    static constexpr MessageId kId = NetMsgTypes::SetCustomAmbience;
    LevelName newLevelAmbiance{};
    static auto Fields(auto& m) { return std::tie(m.newLevelAmbiance); }
};

// Identifies the projectile by launcher and number, while MsgProjectileHit uses a net id. The
// members of the two messages cannot be compared directly.
struct MsgProjectileDestroyed {
    static constexpr MessageId kId = NetMsgTypes::ProjectileDestroyed;
    int launcherId = 0;
    int projectileNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.launcherId, m.projectileNumber); }
};

struct MsgHostEndedGame {
    static constexpr MessageId kId = NetMsgTypes::HostEndedGame;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgAFKTimerChanged {
    static constexpr MessageId kId = NetMsgTypes::AFKTimerChanged;
    int time = 0;  // seconds
    static auto Fields(auto& m) { return std::tie(m.time); }
};

struct MsgPunchingBlockTriggered {
    static constexpr MessageId kId = NetMsgTypes::PunchingBlockTriggered;
    int blockID = 0;
    int playerNumber = 0;
    int hitTriggerMask = 0;
    static auto Fields(auto& m) { return std::tie(m.blockID, m.playerNumber, m.hitTriggerMask); }
};

struct MsgApplyRuleset {
    static constexpr MessageId kId = NetMsgTypes::ApplyRuleset;
    std::string rulesetXML;
    // Starts at 0, not at the -1 that marks a preset that isn't built in, so a sender with its own
    // XML has to set -1 itself.
    int premadeIdx = 0;  // -1 unless the preset is built in
    bool applyRules = false;
    bool applyPoints = false;
    bool applyBlocks = false;
    bool applyMods = false;
    bool temporary = false;
    static auto Fields(auto& m) {
        return std::tie(m.rulesetXML, m.premadeIdx, m.applyRules, m.applyPoints, m.applyBlocks, m.applyMods,
                        m.temporary);
    }
};

struct MsgRulesetDirty {
    static constexpr MessageId kId = NetMsgTypes::RulesetDirty;
    // The one flag in these messages that starts true: a default-built MsgRulesetDirty says dirty,
    // and saying the opposite takes an explicit false.
    bool dirty = true;
    static auto Fields(auto& m) { return std::tie(m.dirty); }
};

struct MsgForcedPieceSpawned {
    static constexpr MessageId kId = NetMsgTypes::ForcedPieceSpawned;
    int playerNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.playerNumber); }
};

/// A player's run has reached the level's board: every machine that shows that board asks for it again.
struct MsgChallengeBoardPosted {
    static constexpr MessageId kId = NetMsgTypes::ChallengeBoardPosted;
    int playerNumber = 0;
    std::string mapId;
    static auto Fields(auto& m) { return std::tie(m.playerNumber, m.mapId); }
};

// The raw senders are declared ahead of the templates because a template body finds ordinary names
// only if they were declared before it. They share names with the templates but take one argument
// more, so the calls below reach these and do not recurse.
void SendToHost(MessageId id, ByteView payload);
void SendToAll(MessageId id, ByteView payload);
void SendToClient(ConnectionId connection, MessageId id, ByteView payload);

/// From any machine, for the host to relay. Does nothing outside a session.
template <class Message>
void SendToHost(const Message& message) {
    // Nothing here keeps the encoded bytes once the call returns, so code beneath that sends later
    // must hold its own copy.
    SendToHost(Message::kId, Encode(message));
}

/// From the host straight to every client, its own included. Does nothing on any other machine.
template <class Message>
void SendToAll(const Message& message) {
    SendToAll(Message::kId, Encode(message));
}

/// From the host to one client, such as `lobbyPlayer->OwnerConnection()`.
template <class Message>
void SendToClient(ConnectionId connection, const Message& message) {
    SendToClient(connection, Message::kId, Encode(message));
}

}  // namespace tarnwick
