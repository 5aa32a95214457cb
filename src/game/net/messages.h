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

struct MsgNetworkClientConnected {
    static constexpr MessageId kId = NetMsgTypes::NetworkClientConnected;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgNetworkClientDisconnected {
    static constexpr MessageId kId = NetMsgTypes::NetworkClientDisconnected;
    int PlayerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.PlayerNetworkNumber); }
};

struct MsgGameRuleSet {
    static constexpr MessageId kId = NetMsgTypes::GameRuleSet;
    TabletRule NewRule{};
    int Value = 0;
    int Value2 = 0;
    bool Valueb = false;
    static auto Fields(auto& m) { return std::tie(m.NewRule, m.Value, m.Value2, m.Valueb); }
};

struct MsgCharacterPicked {
    static constexpr MessageId kId = NetMsgTypes::CharacterPicked;
    Animals Animal{};
    int PlayerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.Animal, m.PlayerNetworkNumber); }
};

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
    std::vector<int> frequencies;  // by block number
    static auto Fields(auto& m) { return std::tie(m.frequencies); }
};

/// PartyBoxClosed is read as this too.
struct MsgPartyBoxOpen {
    static constexpr MessageId kId = NetMsgTypes::PartyBoxOpen;
    bool IsOpen = false;
    bool isExtraBox = false;
    static auto Fields(auto& m) { return std::tie(m.IsOpen, m.isExtraBox); }
};

struct MsgPiecePicked {
    static constexpr MessageId kId = NetMsgTypes::PiecePicked;
    NetId PickableNetID = 0;  // 0 when nothing was picked
    int PlayerNumber = 0;
    int PieceID = 0;
    static auto Fields(auto& m) { return std::tie(m.PickableNetID, m.PlayerNumber, m.PieceID); }
};

struct MsgPiecePlaced {
    static constexpr MessageId kId = NetMsgTypes::PiecePlaced;
    int PlayerNumber = 0;
    Vec3 PiecePosition;
    Vec3 PieceScale;
    Quat PieceRotation;
    int PieceID = 0;  // 0 when the player skips
    bool PieceWasMoved = false;
    bool ResetPosition = false;
    static auto Fields(auto& m) {
        return std::tie(m.PlayerNumber, m.PiecePosition, m.PieceScale, m.PieceRotation, m.PieceID, m.PieceWasMoved,
                        m.ResetPosition);
    }
};

struct MsgPieceDestroyed {
    static constexpr MessageId kId = NetMsgTypes::PieceDestroyed;
    int BlockID = 0;
    int SceneLoadNumber = 0;
    int MachineNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.BlockID, m.SceneLoadNumber, m.MachineNetworkNumber); }
};

struct MsgCharacterSuccess {
    static constexpr MessageId kId = NetMsgTypes::CharacterSuccess;
    int NetworkPlayerNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerNumber); }
};

struct MsgProjectileHit {
    static constexpr MessageId kId = NetMsgTypes::ProjectileHit;
    NetId ProjectileID = 0;
    NetId CollidedWith = 0;
    Vec3 HitPosition;
    static auto Fields(auto& m) { return std::tie(m.ProjectileID, m.CollidedWith, m.HitPosition); }
};

struct MsgTrapTriggered {
    static constexpr MessageId kId = NetMsgTypes::TrapTriggered;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgPointAwarded {
    static constexpr MessageId kId = NetMsgTypes::PointAwarded;
    int PlayerNumber = 0;
    pointBlockType PointType{};
    bool AlwaysAward = false;
    static auto Fields(auto& m) { return std::tie(m.PlayerNumber, m.PointType, m.AlwaysAward); }
};

struct MsgPointsCleared {
    static constexpr MessageId kId = NetMsgTypes::PointsCleared;
    bool ClearAll = false;
    static auto Fields(auto& m) { return std::tie(m.ClearAll); }
};

struct MsgReadyToTallyPoints {
    static constexpr MessageId kId = NetMsgTypes::ReadyToTallyPoints;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgNetworkSurrogateSpawned {
    static constexpr MessageId kId = NetMsgTypes::NetworkSurrogateSpawned;
    NetId NetSurrogateID = 0;
    int SpawnedForPieceID = 0;
    static auto Fields(auto& m) { return std::tie(m.NetSurrogateID, m.SpawnedForPieceID); }
};

struct MsgSetNetworkSurrogateVal {
    static constexpr MessageId kId = NetMsgTypes::SetNetworkSurrogateVal;
    static constexpr int VOID = 0, BOOL = 1, INT = 2, FLOAT = 3, STRING = 4, TRIGGER = 5;
    NetId NetSurrogateID = 0;
    int ValueType = VOID;
    bool BoolVal = false;
    int IntVal = 0;
    float FloatVal = 0;
    std::string StringVal;
    static auto Fields(auto& m) {
        return std::tie(m.NetSurrogateID, m.ValueType, m.BoolVal, m.IntVal, m.FloatVal, m.StringVal);
    }
};

struct MsgSwitchToMode {
    static constexpr MessageId kId = NetMsgTypes::SwitchToMode;
    GameMode toMode{};
    static auto Fields(auto& m) { return std::tie(m.toMode); }
};

struct MsgBookPiecePicked {
    static constexpr MessageId kId = NetMsgTypes::BookPiecePicked;
    int pieceNumber = 0;
    int NetworkPlayerNumber = 0;
    bool SetTransform = false;
    Vec3 PiecePosition;
    Vec3 PieceScale;
    Quat PieceRotation;
    int PieceID = 0;
    RotationDirections PieceRotationDirection{};
    bool canSetCustomColor = false;
    Color customColor = colors::kClear;
    int damageLevel = 0;
    static auto Fields(auto& m) {
        return std::tie(m.pieceNumber, m.NetworkPlayerNumber, m.SetTransform, m.PiecePosition, m.PieceScale,
                        m.PieceRotation, m.PieceID, m.PieceRotationDirection, m.canSetCustomColor, m.customColor,
                        m.damageLevel);
    }
};

struct MsgSetPartyPieceID {
    static constexpr MessageId kId = NetMsgTypes::SetPartyPieceID;
    int NetworkPlayerNumber = 0;
    int PieceID = 0;
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerNumber, m.PieceID); }
};

struct MsgClientLoadedTreehouse {
    static constexpr MessageId kId = NetMsgTypes::ClientLoadedTreehouse;
    int NetworkPlayerNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerNumber); }
};

struct MsgChat {
    static constexpr MessageId kId = NetMsgTypes::ChatSent;
    int NetworkPlayerNumber = 0;
    EmoteMeanings EmoteType{};
    std::string MessageText;
    bool isChatMessage = false;
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerNumber, m.EmoteType, m.MessageText, m.isChatMessage); }
};

struct MsgPortalHasUnlock {
    static constexpr MessageId kId = NetMsgTypes::PortalHasUnlock;
    int PlayerNetworkNumber = 0;
    LevelName LevelWithUnlock{};
    static auto Fields(auto& m) { return std::tie(m.PlayerNetworkNumber, m.LevelWithUnlock); }
};

struct MsgUnlockAvailable {
    static constexpr MessageId kId = NetMsgTypes::UnlockAvailable;
    tarnwick::UnlockType UnlockType{};
    Animals AssociatedCharacter{};
    LevelName AssociatedLevel{};
    int OutfitNumber = 0;
    std::string DisplayName;
    int connid = 0;  // the sender's NetClient::Connection()
    int playerLocalNumber = 0;
    static auto Fields(auto& m) {
        return std::tie(m.UnlockType, m.AssociatedCharacter, m.AssociatedLevel, m.OutfitNumber, m.DisplayName, m.connid,
                        m.playerLocalNumber);
    }
};

struct MsgClientKicked {
    static constexpr MessageId kId = NetMsgTypes::ClientKicked;
    int NetworkPlayerNumber = 0;
    KickReasons kickReason{};
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerNumber, m.kickReason); }
};

struct MsgVoteToKick {
    static constexpr MessageId kId = NetMsgTypes::VoteToKick;
    int NetworkPlayerToKick = 0;
    int NetworkPlayerVoting = 0;
    bool VoteToKick = false;  // false withdraws the vote
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerToKick, m.NetworkPlayerVoting, m.VoteToKick); }
};

struct MsgConnectionQuality {
    static constexpr MessageId kId = NetMsgTypes::ConnectionQuality;
    int NetworkPlayerNumber = 0;
    ConnectionQuality Quality{};
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerNumber, m.Quality); }
};

struct MsgLobbyVoting {
    static constexpr MessageId kId = NetMsgTypes::LobbyVoting;
    bool VoteStarted = false;
    static auto Fields(auto& m) { return std::tie(m.VoteStarted); }
};

struct MsgPlayerSkillUpdated {
    static constexpr MessageId kId = NetMsgTypes::PlayerSkillUpdated;
    int NetworkPlayerNumber = 0;
    double SkillMean = 0;
    double SkillStdDev = 0;
    static auto Fields(auto& m) { return std::tie(m.NetworkPlayerNumber, m.SkillMean, m.SkillStdDev); }
};

struct MsgSetGameModeLock {
    static constexpr MessageId kId = NetMsgTypes::SetGameModeLock;
    bool Locked = false;
    static auto Fields(auto& m) { return std::tie(m.Locked); }
};

struct MsgPlayerHandicapSet {
    static constexpr MessageId kId = NetMsgTypes::PlayerHandicapSet;
    int Handicap = 0;
    int NetworkPlayerNumber = 0;
    HandicapAction Action{};
    static auto Fields(auto& m) { return std::tie(m.Handicap, m.NetworkPlayerNumber, m.Action); }
};

struct MsgAFKPlayer {
    static constexpr MessageId kId = NetMsgTypes::AFKPlayer;
    bool isAFK = false;
    int PlayerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.isAFK, m.PlayerNetworkNumber); }
};

struct MsgPiecePickedUp {
    static constexpr MessageId kId = NetMsgTypes::PiecePickedUp;
    int PlayerNumber = 0;
    int PieceID = 0;
    static auto Fields(auto& m) { return std::tie(m.PlayerNumber, m.PieceID); }
};

struct MsgSnapshotLoadingDone {
    static constexpr MessageId kId = NetMsgTypes::SnapshotLoadingDone;
    int PlayerNetworkNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.PlayerNetworkNumber); }
};

struct MsgShowCredits {
    static constexpr MessageId kId = NetMsgTypes::ShowCredits;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgCommunicateCharacterOutfits {
    static constexpr MessageId kId = NetMsgTypes::CommunicateCharacterOutfits;
    Animals Animal{};
    std::vector<int> OutfitArray;
    static auto Fields(auto& m) { return std::tie(m.Animal, m.OutfitArray); }
};

struct MsgSetCustomPortalInfo {
    static constexpr MessageId kId = NetMsgTypes::SetCustomPortalInfo;
    tarnwick::PortalID PortalID{};
    LevelName targetLevel{};
    std::string snapshotName;
    std::string code;
    std::string authorAccountID;  // empty when there is no author
    std::string authorDisplayName;
    SocialPlatform authorPlatform{};
    std::string authorPlatformID;
    static auto Fields(auto& m) {
        return std::tie(m.PortalID, m.targetLevel, m.snapshotName, m.code, m.authorAccountID, m.authorDisplayName,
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
    PlayedSnapshotInfo snapshotInfo;
    static auto Fields(auto& m) { return std::tie(m.reloadToMode, m.snapshotInfo); }
};

struct MsgSetCustomAmbience {
    static constexpr MessageId kId = NetMsgTypes::SetCustomAmbience;
    LevelName newLevelAmbiance{};
    static auto Fields(auto& m) { return std::tie(m.newLevelAmbiance); }
};

struct MsgProjectileDestroyed {
    static constexpr MessageId kId = NetMsgTypes::ProjectileDestroyed;
    int LauncherID = 0;
    int ProjectileNumber = 0;
    static auto Fields(auto& m) { return std::tie(m.LauncherID, m.ProjectileNumber); }
};

struct MsgHostEndedGame {
    static constexpr MessageId kId = NetMsgTypes::HostEndedGame;
    static auto Fields(auto&) { return std::tie(); }
};

struct MsgAFKTimerChanged {
    static constexpr MessageId kId = NetMsgTypes::AFKTimerChanged;
    int Time = 0;  // seconds
    static auto Fields(auto& m) { return std::tie(m.Time); }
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

void SendToHost(MessageId id, ByteView payload);
void SendToAll(MessageId id, ByteView payload);
void SendToClient(ConnectionId connection, MessageId id, ByteView payload);

/// From any machine, for the host to relay. Does nothing outside a session.
template <class Message>
void SendToHost(const Message& message) {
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
